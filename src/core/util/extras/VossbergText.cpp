/*
 * Converts between texts and colours, numbers, vectors and dates. Split serves both the line
 * reader and the vector parser, which hands its pieces to StringToFloat. Hashing, random words and
 * escapes are passed on to other modules. The only state kept is a constant table of colour names.
 */
#include "core/util/extras/VossbergText.h"

#include <cctype>
#include <charconv>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/util/Escapes.h"
#include "core/util/SerializationManager.h"
#include "core/util/VossbergUtils.h"
#include "engine/net/Crypto.h"
#include "engine/resources/Resources.h"
#include "engine/text/Characters.h"

namespace kolbrix::VossbergUtils {
namespace {

constexpr int kDaysInWeek = 7;

// Gives at least one piece and keeps empty ones: "a,,b" yields "a", "" and "b". The separator must
// not be empty, as it would be found at 0 forever.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<Color> NamedColor(std::string name) {
    static const std::map<std::string, std::uint32_t> kNames = {
        {"aqua", 0x00FFFF},    {"black", 0x000000},  {"blue", 0x0000FF},   {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
        {"fuchsia", 0xFF00FF}, {"gray", 0x808080},   {"green", 0x008000},  {"grey", 0x808080},  {"lime", 0x00FF00},
        {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000}, {"orange", 0xFFA500},
        {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},  {"white", 0xFFFFFF},
        {"yellow", 0xFFFF00},
    };
    // tolower is undefined for negative values, which a plain char beyond ASCII can have.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = kNames.find(name);
    return found == kNames.end() ? std::nullopt : std::optional(Color::Hex(found->second));
}

}  // namespace

std::string GetHex(int dec) {
    // A negative number becomes a huge index in the cast, so `at` throws std::out_of_range for it
    // just as for 16.
    return {std::string_view("0123456789ABCDEF").at(static_cast<std::size_t>(dec))};
}

std::string RGBToHex(Color color) {
    // Clamping keeps each channel to two digits; a channel of 2.0 would otherwise give 510, which
    // is "1FE".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    if (!hex.starts_with('#')) return NamedColor(std::string(hex)).value_or(kClear);
    // Up to five characters, sign included, count as the short form, whose digits are doubled:
    // "#F80" becomes "#FF8800".
    const std::size_t copies = hex.size() <= std::string_view("#RGBA").size() ? 2 : 1;
    std::string longForm = "#";
    for (const char digit : hex.substr(1)) longForm.append(copies, digit);
    return Color::Parse(longForm).value_or(kClear);
}

std::vector<std::string> GetLinesFromFile(std::string_view file) {
    const std::optional<std::string> text = Resources::TryRead(file);
    if (!text) throw std::invalid_argument("there is no text resource " + std::string(file));
    std::vector<std::string> lines = Split(*text, "\r\n");
    // Removes blank lines, and also the empty piece that Split leaves after a final line break.
    std::erase(lines, "");
    return lines;
}

std::string Md5Sum(std::string_view strToEncrypt) {
    return SerializationManager::Md5Encrypter(strToEncrypt);
}

std::string GetMd5Hash(std::string (*md5Hash)(std::string_view), std::string_view input) {
    return crypto::ToHex(md5Hash(input));
}

std::string GenerateRandomWord(int length) {
    return SerializationManager::GenerateRandomWord(length);
}

Vec2 StringToVector2(std::string_view sVector) {
    if (sVector.starts_with('(') && sVector.ends_with(')')) sVector = sVector.substr(1, sVector.size() - 2);
    const std::vector<std::string> numbers = Split(sVector, ",");
    // Numbers after the second are ignored. The comma always separates here, so "1,5,2" reads as 1
    // and 5.
    if (numbers.size() < 2) throw std::invalid_argument("a vector needs two numbers");
    return {StringToFloat(numbers[0]), StringToFloat(numbers[1])};
}

float StringToFloat(std::string str) {
    // from_chars knows only the point as decimal sign and accepts neither leading blanks nor a
    // plus, so the text is normalised first: " +1,5 " becomes "1.5".
    std::ranges::replace(str, ',', '.');
    str.erase(str.find_last_not_of(" \t\r\n") + 1);
    str.erase(0, str.find_first_not_of(" \t\r\n+"));
    float number = 0;
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), number);
    // The second test rejects leftovers, as in "1.5x", where parsing itself succeeds.
    if (error != std::errc() || end != str.data() + str.size()) throw std::invalid_argument("not a number: " + str);
    return number;
}

std::string FloatToString(float f) {
    // Gives the shortest digits that read back as the same float, with a point in any locale.
    return fmt::format("{}", f);
}

std::string RemoveSpecialCharacters(std::string_view input) {
    return unicode::KeepIf(input, [](char32_t character) {
        // The first letter of a category names its group: symbols, separators and punctuation pass
        // whole. White-space controls belong to the control group, so they are listed one by one.
        const char group = unicode::CategoryOf(character).front();
        const bool isBlankControl = std::u32string_view(U"\t\n\v\f\r\x85").find(character) != std::u32string_view::npos;
        return unicode::IsLetterOrDigit(character) || isBlankControl || group == 'S' || group == 'Z' || group == 'P';
    });
}

std::string DecodeString(std::string_view str) {
    std::optional<std::string> decoded = ResolveEscapes(str);
    if (!decoded) throw std::invalid_argument("a text holds an invalid escape");
    return std::move(*decoded);
}

std::string CleanString(std::string_view input) {
    std::string bytes;
    // Accents must go before the conversion, or an accented letter that the code page lacks would
    // become "?" instead of its base letter.
    for (const char32_t character : DecodeUtf8(RemoveDiacritics(input))) {
        bytes += unicode::ToCodePage(character, "ISO-8859-8").value_or("?");
    }
    return EncodeUtf8(DecodeUtf8(bytes));
}

int GetYearWeek(DateTime date) {
    constexpr double kSecondsInDay = 24 * 60 * 60;
    constexpr int kMonday = 1;
    const DateTime::Fields fields = date.Split();
    const int dayOfYear = 1 + static_cast<int>((date - DateTime(fields.year, 1, 1)) / kSecondsInDay);
    const int firstWeekday = DateTime(fields.year, fields.month, 1).Split().weekday;
    // Adding 7 keeps the remainder from being negative. If the month starts on a Wednesday, (1 - 3
    // + 7) % 7 is 5, so the first Monday is the 6th.
    const int firstMonday = 1 + (kMonday - firstWeekday + kDaysInWeek) % kDaysInWeek;
    // The day counts from 1 January but the Monday from the start of the month. For 4 March 2027
    // these are 63 and 1, and 62 / 7 gives 8.
    return (dayOfYear - firstMonday) / kDaysInWeek;
}

bool DatesAreInTheSameWeek(DateTime date1, DateTime date2) {
    return GetYearWeek(date1) == GetYearWeek(date2);
}

std::string ToStringDate(DateTime date) {
    // The blanks are part of the stored form; tidying them would change the texts written to the
    // profile.
    return date.Format("yyyy - MM - dd HH: mm:ss");
}

int DateToInt(DateTime date) {
    // Year first makes the numbers sort as the dates do, and four-digit years fit a 32-bit int.
    return std::stoi(date.Format("yyyyMMdd"));
}

}  // namespace kolbrix::VossbergUtils
