// What the three sinks have in common. Not for game code.
#pragma once

#include "engine/base/Object.h"
#include "services/analytics/Vocabulary.h"

namespace kolbrix {

/// Runs `send`. A failure is logged under the tag and goes no further: analytics never breaks the game.
void DropOnFailure(std::string_view failureTag, const Action& send);

const std::string& StoredText(STRING_PARAMS key);
std::string StoredEventSequence();

/// Whether the league backend was there at start-up. Logs that `eventName` is dropped when it was not.
bool PassesBackendGate(const std::string& eventName);

/// The present UTC time as 100-nanosecond intervals since the year 1, and in ISO 8601 to the same precision.
std::string UtcTicks();
std::string UtcEventTime();

}  // namespace kolbrix
