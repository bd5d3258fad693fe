#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

/// Conversions of texts, colours and dates. Those that parse throw `std::invalid_argument` unless they say otherwise.
namespace kolbrix::VossbergUtils {

/// The upper-case digit of 0 to 15.
std::string GetHex(int dec);
/// "RRGGBB".
std::string RGBToHex(Color color);
/// An HTML colour: "#RGB[A]", "#RRGGBB[AA]" or a basic name. All zero when it is none of those.
Color HexToColor(std::string_view hex);

/// The lines of a text resource that are not empty. They end in "\r\n".
std::vector<std::string> GetLinesFromFile(std::string_view file);

std::string Md5Sum(std::string_view strToEncrypt);
/// The digest that `md5Hash` makes of the input, in lower-case hexadecimal.
std::string GetMd5Hash(std::string (*md5Hash)(std::string_view), std::string_view input);
std::string GenerateRandomWord(int length);

/// "(x, y)", with or without the brackets.
Vec2 StringToVector2(std::string_view sVector);
/// Takes a comma for a decimal point too.
float StringToFloat(std::string str);
std::string FloatToString(float f);

/// Drops control characters other than white space, marks, and whatever else cannot be shown alone.
std::string RemoveSpecialCharacters(std::string_view input);
/// Resolves backslash escapes.
std::string DecodeString(std::string_view str);
/// Squeezes a text through the ISO-8859-8 code page: accents go, and most other characters beyond ASCII become "?".
std::string CleanString(std::string_view input);

/// A week number that counts from the first Monday of the date's own month; it is not the calendar's.
int GetYearWeek(DateTime date);
bool DatesAreInTheSameWeek(DateTime date1, DateTime date2);
/// The form in which the profile stores dates.
std::string ToStringDate(DateTime date);
/// 4 March 2027 is 20270304.
int DateToInt(DateTime date);

}  // namespace kolbrix::VossbergUtils
