/*
 * Formats countdowns and strips texts down to plainer characters, without keeping any state.
 */
#include "core/util/VossbergUtils.h"

#include <fmt/core.h>

#include "engine/text/Characters.h"

namespace kolbrix::VossbergUtils {

std::string FormatTime(double seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;

    // The cast drops the fraction while the comparisons use the full value, so 59.9 gives "59s".
    const auto whole = static_cast<std::int64_t>(seconds);
    if (seconds < kMinute) return fmt::format("{}s", whole % kMinute);
    if (seconds < kHour) return fmt::format("{}m {}s", whole / kMinute, whole % kMinute);
    if (seconds < kDay) return fmt::format("{}h {}m", whole / kHour, whole % kHour / kMinute);
    // A daily timer that has just begun reads better as "24h" than as "1d 0h".
    if (seconds <= kDay + kHour) return fmt::format("{}h", whole / kHour);
    // Reached above 90000 seconds: 93600 gives "1d 2h".
    return fmt::format("{}d {}h", whole / kDay, whole % kDay / kHour);
}

std::string RemoveDiacritics(std::string_view input) {
    const auto isNoMark = [](char32_t character) { return unicode::CategoryOf(character) != "Mn"; };
    // Decomposing parts a letter from its accents, so the filter can drop the marks alone;
    // composing rejoins whatever else was split.
    return unicode::Compose(unicode::KeepIf(unicode::Decompose(input), isNoMark));
}

std::string RemoveAllSpecialCharacters(std::string_view input) {
    return unicode::KeepIf(input, unicode::IsLetterOrDigit);
}

}  // namespace kolbrix::VossbergUtils
