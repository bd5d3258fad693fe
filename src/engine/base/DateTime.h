#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolbrix {

/// A reading of a wall clock, to the millisecond and with no time zone. The default is the zero date, 1 January of
/// the year 1, so a timer that was never set has long expired.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        int weekday = 1;  ///< 0 is Sunday. Only ever an output.
    };

    constexpr DateTime() = default;
    /// The fields must name a real date; use `From` for outside input.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The engine's local wall clock, and the same moment in UTC.
    static DateTime Now();
    static DateTime UtcNow();

    static std::optional<DateTime> From(const Fields& fields);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// In a pattern yyyy, MM, dd, HH, mm, ss and fff stand for digits, and everything else for itself.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string Format(std::string_view pattern) const;

    Fields Split() const;
    std::int64_t UnixMilliseconds() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    /// The midnight that began this day, and the one that ends it.
    DateTime Date() const;
    DateTime NextMidnight() const { return Date().AddDays(1); }

    /// Seconds from `earlier` to `later`.
    friend double operator-(DateTime later, DateTime earlier) {
        return static_cast<double>(later.milliseconds_ - earlier.milliseconds_) / 1000;
    }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    std::int64_t milliseconds_ = 0;
};

inline constexpr std::string_view kIsoDateTime = "yyyy-MM-ddTHH:mm:ss";

}  // namespace kolbrix
