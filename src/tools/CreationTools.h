// The two tools that add a footballer to a club. Neither minds a name that somebody has already.
#pragma once

#include "tools/RosterTool.h"

namespace kolbrix {

/// Starts from a random face each time it is shown.
class PanelCreateGenericPlayer : public GenericPlayerTool {
public:
    void Build();
    void SavePlayer();

    Handle<PushButton> createPlayerButton;
    PlayerInfo newPlayer;

protected:
    void OnEnable() override;
    PlayerInfo* Edited() override { return &newPlayer; }
    void Refresh() override;
};

/// A star's head is art of their own, found by name; until that is drawn they have none.
class PanelCreateStarPlayer : public PlayerFormTool {
public:
    void Build();
    void SavePlayer();

    int ID = -1;

protected:
    void OnEnable() override;
};

}  // namespace kolbrix
