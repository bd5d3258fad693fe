#pragma once

#include "driver/Driver.h"

namespace kolbrix {

/// The card of the footballer that `EnterHome` gives a new profile.
inline constexpr int kReturningPlayersStar = 1;

/// Takes a game that has just been launched past its start-up and its tutorial, and comes to rest on the home screen.
/// `adjust` may change the profile before the menu sees it; that is saved.
void EnterHome(Driver& game, const Action& adjust = {}, bool withPopUps = false);

}  // namespace kolbrix
