#pragma once

namespace kolbrix {

/// Makes the loaded profile that of a player who has everything: every card, milestone and item. Does not save.
void FillProfile();

}  // namespace kolbrix
