/*
 * Passes single settings through to Preferences, asking HasKey first where a default is given, so
 * that a stored zero or empty text is not taken for a missing key.
 */
#include "core/util/PrefsHelper.h"

#include "engine/storage/Preferences.h"

namespace kolbrix::PrefsHelper {

// Only exactly 1 reads as true: a stored 0.5 gives false, whatever the default.
bool GetBool(std::string_view name, bool defaultValue) {
    return Preferences::Get().HasKey(name) ? GetFloat(name) == 1.0F : defaultValue;
}

void SetBool(std::string_view name, bool booleanValue) {
    SetFloat(name, booleanValue ? 1.0F : 0.0F);
}

float GetFloat(std::string_view name) {
    return Preferences::Get().GetFloat(name);
}

void SetFloat(std::string_view name, float floatValue) {
    Preferences::Get().SetFloat(name, floatValue);
}

int GetInt(std::string_view name, int defaultValue) {
    return Preferences::Get().HasKey(name) ? Preferences::Get().GetInt(name) : defaultValue;
}

void SetInt(std::string_view name, int intValue) {
    Preferences::Get().SetInt(name, intValue);
}

std::string GetString(std::string_view name, std::string_view defaultValue) {
    return Preferences::Get().HasKey(name) ? Preferences::Get().GetString(name) : std::string(defaultValue);
}

void SetString(std::string_view name, std::string_view stringValue) {
    Preferences::Get().SetString(name, stringValue);
}

}  // namespace kolbrix::PrefsHelper
