/*
 * Holds a wall-clock reading as one count of milliseconds from the start of year 1 and converts it
 * to and from calendar fields, Unix time and text. New values, parsed or computed, pass through
 * FromUnixMilliseconds, which keeps the count between zero and the last millisecond of year 9999.
 * Split relies on that range, and Format on Split. Parse and Format read the same placeholder
 * table, so a pattern means the same in both directions.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/Engine.h"

namespace kolbrix {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
constexpr chrono::sys_days kZeroDate = chrono::year(1) / 1 / 1;
// The zero date lies before 1970, so its day count is negative and the minus sign makes this
// positive: 719,162 days, in milliseconds.
constexpr std::int64_t kUnixEpoch = -kZeroDate.time_since_epoch().count() * kDay;
constexpr std::int64_t kLatest = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kZeroDate).count() * kDay - 1;

// The length of the letters is also the number of digits. The member pointer lets Parse write the
// very field that Format reads.
struct Placeholder {
    std::string_view letters;
    int DateTime::Fields::*field;
};

constexpr std::array<Placeholder, 7> kPlaceholders{{
    {"yyyy", &DateTime::Fields::year},
    {"MM", &DateTime::Fields::month},
    {"dd", &DateTime::Fields::day},
    {"HH", &DateTime::Fields::hour},
    {"mm", &DateTime::Fields::minute},
    {"ss", &DateTime::Fields::second},
    {"fff", &DateTime::Fields::millisecond},
}};

// Null means that the pattern goes on with a literal character. Case matters, and a run that is
// too short, such as "yyy-", is literal too.
const Placeholder* PlaceholderAt(std::string_view pattern) {
    const auto* found = std::ranges::find_if(kPlaceholders, [&](auto& p) { return pattern.starts_with(p.letters); });
    return found == kPlaceholders.end() ? nullptr : found;
}

bool Within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

// Throws std::bad_optional_access when the fields name no real date.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(From({year, month, day, hour, minute, second}).value()) {}

DateTime DateTime::Now() {
    return Engine::Get().clock.LocalTime();
}

DateTime DateTime::UtcNow() {
    return Engine::Get().clock.UtcTime();
}

std::optional<DateTime> DateTime::From(const Fields& f) {
    const bool inRange = Within(f.year, 1, 9999) && Within(f.month, 1, 12) && Within(f.day, 1, 31) &&
                         Within(f.hour, 0, 23) && Within(f.minute, 0, 59) && Within(f.second, 0, 59) &&
                         Within(f.millisecond, 0, 999);
    const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
    // The ranges alone would let 31 April through, which ok() refuses. They are still needed,
    // since chrono's month and day need not preserve a number that is out of range.
    if (!inRange || !date.ok()) return std::nullopt;
    const auto moment = chrono::sys_days(date) + chrono::hours(f.hour) + chrono::minutes(f.minute) +
                        chrono::seconds(f.second) + chrono::milliseconds(f.millisecond);
    return FromUnixMilliseconds(moment.time_since_epoch().count());
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime result;
    // Clamped before the shift, so that even the largest 64-bit input cannot overflow the
    // addition. The lower bound becomes 0 and the upper one kLatest.
    result.milliseconds_ = std::clamp(milliseconds, -kUnixEpoch, kLatest - kUnixEpoch) + kUnixEpoch;
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Every placeholder is as long as its digits, so text and pattern line up.
    if (text.size() != pattern.size()) return std::nullopt;
    // What the pattern leaves out keeps its default, so "07:30" read as "HH:mm" is half past seven
    // on the zero date.
    Fields fields;
    for (std::size_t at = 0; at < pattern.size();) {
        const Placeholder* placeholder = PlaceholderAt(pattern.substr(at));
        if (!placeholder) {
            if (text[at] != pattern[at]) return std::nullopt;
            ++at;
            continue;
        }
        const char* end = text.data() + at + placeholder->letters.size();
        // from_chars stops at the first character it cannot use, so "4x" for dd ends one short and
        // is refused.
        if (std::from_chars(text.data() + at, end, fields.*placeholder->field).ptr != end) return std::nullopt;
        at += placeholder->letters.size();
    }
    return From(fields);
}

std::string DateTime::Format(std::string_view pattern) const {
    const Fields fields = Split();
    std::string text;
    // The length of the text doubles as the position in the pattern. This holds because each value
    // is padded to the width of its placeholder and Split yields none that is wider: for "dd/MM",
    // three characters written means that "MM" is next.
    while (text.size() < pattern.size()) {
        const std::string_view rest = pattern.substr(text.size());
        const Placeholder* placeholder = PlaceholderAt(rest);
        if (placeholder) {
            text += fmt::format("{:0{}}", fields.*placeholder->field, placeholder->letters.size());
        } else {
            text += rest.front();
        }
    }
    return text;
}

DateTime::Fields DateTime::Split() const {
    // The count is never negative, so the quotient is whole days and the remainder the time of
    // day: 90,000,000 is one day and one hour, 01:00 on 2 January.
    const chrono::sys_days day = kZeroDate + chrono::days(milliseconds_ / kDay);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time{chrono::milliseconds(milliseconds_ % kDay)};
    return {
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(time.hours().count()),
        .minute = static_cast<int>(time.minutes().count()),
        .second = static_cast<int>(time.seconds().count()),
        .millisecond = static_cast<int>(time.subseconds().count()),
        .weekday = static_cast<int>(chrono::weekday(day).c_encoding()),
    };
}

std::int64_t DateTime::UnixMilliseconds() const {
    return milliseconds_ - kUnixEpoch;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Limited before rounding, because llround has no defined result for a number beyond 64 bits.
    // No two readings are further apart than kLatest, so no useful step is cut short.
    const double step = std::clamp(seconds * 1000, -static_cast<double>(kLatest), static_cast<double>(kLatest));
    return FromUnixMilliseconds(UnixMilliseconds() + std::llround(step));
}

DateTime DateTime::AddHours(double hours) const {
    return AddSeconds(hours * kHour / 1000);
}

DateTime DateTime::AddDays(double days) const {
    // A day here is a flat 24 hours, whatever the local clock does at a change of season.
    return AddSeconds(days * kDay / 1000);
}

DateTime DateTime::Date() const {
    return FromUnixMilliseconds(UnixMilliseconds() - milliseconds_ % kDay);
}

}  // namespace kolbrix
