#pragma once

namespace kolbrix {

/// Tells the player, in the message box, that their save was found damaged at start and brought back as it was at the
/// copy's last save, in its turn with the home screen's pop-ups. Does nothing when there is nothing to tell; once the
/// player has answered, it is not told again.
void TellOfRestoredSave();

}  // namespace kolbrix
