#pragma once

#include "tools/RosterTool.h"

namespace kolbrix {

/// Changes the name, face and position of a footballer who is no star. It works on copies until `SavePlayer`.
class PanelEditGenericPlayer : public GenericPlayerTool {
public:
    void Build();
    void ChangePlayer(int step);
    void SavePlayer();

    Handle<Dropdown> dropdownPlayers;
    int playerIndex = 0;
    std::vector<PlayerInfo> teamPlayers;

protected:
    void OnEnable() override;
    PlayerInfo* Edited() override;
    void OnTeamChanged() override { LoadPlayer(0); }

private:
    void LoadPlayer(int index);

    Handle<PushButton> saveButton_;
};

}  // namespace kolbrix
