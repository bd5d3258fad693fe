#pragma once

#include "core/profile/Managers.h"
#include "driver/ReturningPlayer.h"
#include "support/GameTest.h"

namespace kolbrix {

/// The whole game for a returning player: the tutorial is done, the club is Rio Marena, the footballer its star, and
/// the wallet holds 1000 gold and 100 gems. Nothing runs until `LaunchHome`.
class HomeTest : public GameTest {
protected:
    static constexpr int kStar = kReturningPlayersStar;

    /// Starts the game and comes to rest on the home screen, skipping the splash. `adjust` may change `Profile()`
    /// before the menu sees it; that is saved. Called again, it kills the game and comes back with whatever was saved.
    void LaunchHome(const Action& adjust = {});

    /// The number on a counter of the currency bar: "gold", "gems" or "cups".
    int Counter(const std::string& name) { return std::stoi(TextOf("TopButtons/" + name + "/label")); }

    /// The words of the toast that the last tap brought up.
    std::string Toast() {
        Wait(0.2);
        return TextOf("notificationText");
    }

    /// Whether the toast is up over all else of the game's, message boxes too, and hides nothing of the node whose path
    /// ends in `subject`.
    bool IsToastClearOf(const std::string& subject);
    /// The same for all of a dialog's title plate and close button and the `controls` under its frame, such as
    /// "content/playerName".
    bool IsToastClearOfDialog(const std::string& dialog, const std::vector<std::string>& controls = {});

    /// Set before launching, to let offers and the request for a rating pop up as they do for a player.
    bool withPopUps = false;
};

}  // namespace kolbrix
