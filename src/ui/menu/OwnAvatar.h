// Showing one of the player's own footballers.
#pragma once

namespace kolbrix {

class PlayerRender;
struct PlayerInfo;

/// With the profile's glasses and hat on the custom footballer, and on nobody else.
void ShowOwnAvatar(PlayerRender& render, const PlayerInfo& player);

/// The level of the footballer's card, 0 while it is locked.
int OwnLevel(const PlayerInfo& player);

}  // namespace kolbrix
