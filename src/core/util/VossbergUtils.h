#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

/// The small helpers that the game's screens share. The general-purpose rest of this namespace is in `extras/`.
namespace kolbrix::VossbergUtils {

/// Development traces. They are silent, so that nothing a caller passes can end up in a log.
inline void Log(std::string_view /*message*/) {}
inline void Log(std::string_view /*message*/, Color /*color*/) {}
inline void LogError(std::string_view /*message*/) {}

/// A countdown in its two largest units: "59s", "1m 0s", "23h 59m", "24h", "3d 4h".
std::string FormatTime(double seconds);

/// "Ñandú" becomes "Nandu".
std::string RemoveDiacritics(std::string_view input);
/// Keeps the letters and digits, of any script.
std::string RemoveAllSpecialCharacters(std::string_view input);

constexpr Color GetColorWithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace kolbrix::VossbergUtils
