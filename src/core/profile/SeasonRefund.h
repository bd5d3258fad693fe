// What a new season pays back for owned cards that have left the first division. It waits in the profile's
// `previousSeasonTokens` and `previousSeasonGold`, and between runs in a preference beside the record.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolbrix {

struct CardPlayer;

namespace SeasonRefund {

/// Puts the stored refund, or none, into the profile.
void Restore();
/// Adds all that was spent on those of last season's cards that are gone.
void OweFor(const std::vector<CardPlayer>& lastSeasonCards);
/// None when nothing is owed.
std::optional<std::string> TextToStore();

}  // namespace SeasonRefund
}  // namespace kolbrix
