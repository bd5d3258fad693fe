#pragma once

#include "core/Lists.h"
#include "core/UpdateManager.h"
#include "core/data/Content.h"
#include "core/profile/Managers.h"
#include "support/EngineTest.h"

namespace kolbrix {

/// The shipped content and a profile just past the tutorial, without screens or outside services.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        Launch();
        Profile().tutorialDone = true;
        Profile().selectedTeam = Profile().shopTeamChest = Profile().customPlayer.TeamId = Profile().playerTeam();
        Profile().SetSelectedPlayer(kCustomPlayerId);
    }

    /// Closes the game without saving and starts it again, at this time if one is given.
    void Restart(std::optional<DateTime> at = std::nullopt) {
        Relaunch();
        if (at) engine->clock.SetWallClock(*at);
        Launch();
    }

    void Launch() {
        scene->Add<UpdateManager>();
        AddProfile(*scene);
        RunFrames(1);
    }

    static CardsManager& Cards() { return *Profile().cardsManager; }
    static KolbrixData& Roster() { return *GameInfo().kolbrixData; }
};

}  // namespace kolbrix
