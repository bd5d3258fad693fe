#pragma once

#include <string>
#include <vector>

#include "driver/Driver.h"
#include "driver/ScriptedPlayer.h"

namespace kolbrix {

struct PlayerInfo;

/// One sitting of somebody who never pays, in a game that has just been launched. It reads the profile to decide what
/// to do, but acts only by taps and keys. Where it cannot go on it throws, and says what it could have tapped.
class FreePlayer {
public:
    static constexpr int kMatchesADay = 10;

    FreePlayer(Driver& game, std::uint64_t seed) : game_(game), player_(seed) {}

    void PlayADay();

private:
    // Each of these starts and ends on the home screen.
    void PlayMatch();
    void TakeFreeChest();
    void TakeGifts();
    void OpenGoalsChests();
    void ClaimQuests();
    void ClaimCareerRewards();
    void ImproveTeam();

    void PickCard(const PlayerInfo& footballer);

    /// Closes whatever is in the way until `names` can be tapped.
    Driver::UiNode Reach(const std::string& names);
    void Dismiss();
    void Tap(const std::string& names);
    void Watch(const std::string& button);
    [[noreturn]] void GiveUp(const std::string& aim);

    Driver& game_;
    ScriptedPlayer player_;
    int multipliedWins_ = 0;
};

}  // namespace kolbrix
