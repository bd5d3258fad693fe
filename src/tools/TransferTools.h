// The two tools that move something: a footballer to another club, a club to the other division.
#pragma once

#include "tools/RosterTool.h"

namespace kolbrix {

/// Source and destination are positions among the clubs, with the free players one past the last.
class PanelTransferPlayer : public RosterTool {
public:
    void Build();
    void ChangeTeam(int step);
    void ChangeDestinyTeam(int step);
    void ChangePlayer(int step);
    void SavePlayer();

    Handle<Dropdown> dropdownPlayers;
    Handle<Text> playerName;
    Handle<PlayerRender> player;
    Handle<Image> destinyTeam;
    int destinyTeamIndex = 1;
    int playerIndex = 0;

protected:
    void OnEnable() override;

private:
    static int ClubCount();
    static TeamInfo& Club(int index);
    void ShowPlayer(int index);

    Handle<PushButton> saveButton_;
};

class PanelTransferTeam : public RosterTool {
public:
    void Build();
    void ChangeDivision(int step);
    void ChangeDestinyDivision(int step);
    void ChangeTeam(int step);
    void SaveDivision();

    Handle<Image> division;
    Handle<Image> destinyDivision;
    int divisionIndex = 0;
    int destinyDivisionIndex = 1;

protected:
    void OnEnable() override;

private:
    /// Those of the chosen division, in roster order.
    std::vector<TeamInfo*> Teams() const;
    void Refresh();

    Handle<PushButton> saveButton_;
};

}  // namespace kolbrix
