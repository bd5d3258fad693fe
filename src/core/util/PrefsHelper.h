#pragma once

#include <string>
#include <string_view>

/// Typed access to the preferences for single settings. The default is for a missing key only: a key that holds
/// another type reads as zero, false or the empty text.
namespace kolbrix::PrefsHelper {

/// A bool is stored as the float 1 or 0.
bool GetBool(std::string_view name, bool defaultValue = false);
void SetBool(std::string_view name, bool booleanValue);

float GetFloat(std::string_view name);
void SetFloat(std::string_view name, float floatValue);

int GetInt(std::string_view name, int defaultValue = 0);
void SetInt(std::string_view name, int intValue);

std::string GetString(std::string_view name, std::string_view defaultValue);
void SetString(std::string_view name, std::string_view stringValue);

}  // namespace kolbrix::PrefsHelper
