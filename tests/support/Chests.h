// Getting through a chest as a player in a hurry does.
#pragma once

#include "driver/Driver.h"

namespace kolbrix {

/// Taps the chest screen until `button` can be tapped, declining any extra card on the way. False when it never can.
[[nodiscard]] inline bool TapChestUntil(Driver& game, const std::string& button) {
    constexpr int kMostTaps = 200;
    for (int taps = 0; taps < kMostTaps && !game.FindTappable(button); ++taps) {
        for (const char* target : {"PanelOpenChest/noThanksButton", "PanelOpenChest"}) {
            if (!game.FindTappable(target)) continue;
            game.Tap(target);
            break;
        }
        game.Wait(0.2);
    }
    return game.FindTappable(button).has_value();
}

/// From a chest that is on its way in, to the screen behind it.
[[nodiscard]] inline bool CollectChest(Driver& game) {
    if (!TapChestUntil(game, "PanelOpenChest/getRewardsButton")) return false;
    game.Tap("PanelOpenChest/getRewardsButton");
    game.Wait(0.5);
    return true;
}

}  // namespace kolbrix
