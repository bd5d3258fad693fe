/*
 * Moves a footballer between squads, or a club between divisions, directly in the loaded roster.
 * Both panels hold a source and a destination index, and their steppers keep the two apart by
 * moving the destination on when they would meet. After a step the screen is drawn again from the
 * roster, so lists and names follow what was just changed. The save handlers look up the records
 * from the indices at the moment of the click. A player transfer leaves its panel open for the
 * next one, while a club transfer closes it.
 */
#include "tools/TransferTools.h"

#include <fmt/core.h>

#include "core/Lists.h"
#include "core/avatar/PlayerRender.h"
#include "engine/text/Localization.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

void PanelTransferPlayer::Build() {
    Node& content = BuildFrame("Tools_TransferPlayer");
    team = AddEmblemStepper(content, "team", at::Center(-620, 150, 560, 400), "Tools_From",
                            [this](int step) { ChangeTeam(step); });
    destinyTeam = AddEmblemStepper(content, "destinyTeam", at::Center(620, 150, 560, 400), "Tools_To",
                                   [this](int step) { ChangeDestinyTeam(step); });
    player = AddPreview(content, {0, -40}, 400);
    playerName = kit::Label(content, "playerName", at::Center(0, -170, 900, 70), kit::Heading(54).Loose());
    dropdownPlayers = AddPlayerStepper(
        content, at::Center(0, -264, 900, 88), [this](int step) { ChangePlayer(step); },
        [this](int index) { ShowPlayer(index); });
    saveButton_ =
        kit::Button(content, "saveButton", at::Center(0, -390, 560, 124), ButtonLook::Ok, "Tools_Transfer", "IconSwap");
    saveButton_->OnClick(this, &PanelTransferPlayer::SavePlayer);
}

int PanelTransferPlayer::ClubCount() {
    // One place more than there are clubs, for the free players.
    return Count(Roster().teams) + 1;
}

TeamInfo& PanelTransferPlayer::Club(int index) {
    // Any index outside the clubs gives the free players: with 20 clubs, 0 to 19 are clubs and 20
    // is the free list.
    return HasIndex(Roster().teams, index) ? At(Roster().teams, index) : Roster().freePlayers;
}

void PanelTransferPlayer::OnEnable() {
    teamIndex = 0;
    destinyTeamIndex = 1;
    // The player index is kept from the last time and clamped to the first club's squad.
    ShowPlayer(playerIndex);
}

void PanelTransferPlayer::ChangeTeam(int step) {
    teamIndex = Wrapped(teamIndex + step, ClubCount());
    // With source 1 and destination 2, a step forward puts both on 2, so the destination goes on
    // to 3, wrapping at the end. This comes before ShowPlayer, which shows both clubs.
    if (teamIndex == destinyTeamIndex) ChangeDestinyTeam(1);
    ShowPlayer(0);
}

void PanelTransferPlayer::ChangeDestinyTeam(int step) {
    destinyTeamIndex = Wrapped(destinyTeamIndex + step, ClubCount());
    // A second step in the same direction jumps over the source: with source 1, going back from 2
    // lands on 0.
    if (destinyTeamIndex == teamIndex) destinyTeamIndex = Wrapped(destinyTeamIndex + step, ClubCount());
    ShowTeam(*destinyTeam, &Club(destinyTeamIndex));
}

void PanelTransferPlayer::ChangePlayer(int step) {
    ShowPlayer(Wrapped(playerIndex + step, Count(Club(teamIndex).Players)));
}

void PanelTransferPlayer::ShowPlayer(int index) {
    const std::vector<PlayerInfo>& squad = Club(teamIndex).Players;
    // After the last of five players leaves, index 4 becomes 3. For an empty squad the inner
    // result is -1, which the outer max lifts to 0.
    playerIndex = std::max(0, std::min(index, Count(squad) - 1));
    ShowTeam(*team, &Club(teamIndex));
    ShowTeam(*destinyTeam, &Club(destinyTeamIndex));
    dropdownPlayers->SetOptions(NamesOf(squad));
    // The list's change event is bound to ShowPlayer, so a notification here would call this
    // method again from within itself.
    dropdownPlayers->SetValueWithoutNotify(playerIndex);
    saveButton_->SetAvailable(!squad.empty());
    player->SetActive(!squad.empty());
    playerName->SetText(squad.empty() ? "" : At(squad, playerIndex).Name);
    if (!squad.empty()) player->Setup(At(squad, playerIndex), 0, 0);
}

void PanelTransferPlayer::SavePlayer() {
    std::vector<PlayerInfo>& squad = Club(teamIndex).Players;
    // An empty squad still has playerIndex 0, so the index is checked before anything is touched.
    if (!HasIndex(squad, playerIndex)) return;
    TeamInfo& destination = Club(destinyTeamIndex);
    // The player is copied to the end of the other squad and the copy gets the new club's id. This
    // must come before the erase, after which the index stands for somebody else or for nobody.
    destination.Players.emplace_back(At(squad, playerIndex)).TeamId = destination.ID;
    squad.erase(squad.begin() + playerIndex);
    // The same index now shows the player who moved up into the gap, or the new last one if the
    // tail was removed.
    ShowPlayer(playerIndex);
}

void PanelTransferTeam::Build() {
    Node& content = BuildFrame("Tools_TransferClub");
    division = AddEmblemStepper(content, "division", at::Center(-620, 90, 560, 440), "Tools_From",
                                [this](int step) { ChangeDivision(step); });
    team = AddEmblemStepper(content, "team", at::Center(0, 90, 560, 440), "Tools_Club",
                            [this](int step) { ChangeTeam(step); });
    destinyDivision = AddEmblemStepper(content, "destinyDivision", at::Center(620, 90, 560, 440), "Tools_To",
                                       [this](int step) { ChangeDestinyDivision(step); });
    saveButton_ =
        kit::Button(content, "saveButton", at::Center(0, -270, 560, 124), ButtonLook::Ok, "Tools_Transfer", "IconSwap");
    saveButton_->OnClick(this, &PanelTransferTeam::SaveDivision);
}

void PanelTransferTeam::OnEnable() {
    divisionIndex = 0;
    destinyDivisionIndex = 1;
    teamIndex = 0;
    // Runs after all three indices are set, since the club shown depends on the division.
    Refresh();
}

// The pointers lead into the roster's own vector, so changes through them reach the roster. They
// hold only while that vector isn't resized, which is why the list is gathered anew for each use.
std::vector<TeamInfo*> PanelTransferTeam::Teams() const {
    std::vector<TeamInfo*> teams;
    for (TeamInfo& club : Roster().teams) {
        if (club.Division == divisionIndex) teams.push_back(&club);
    }
    return teams;
}

void PanelTransferTeam::ChangeDivision(int step) {
    divisionIndex = Wrapped(divisionIndex + step, EnumCount<Structs::DivisionTypes>());
    // teamIndex counts within the chosen division, so it starts over with a new one. It's reset
    // before ChangeDestinyDivision, because that call already refreshes the screen and looks up
    // the club.
    teamIndex = 0;
    if (divisionIndex == destinyDivisionIndex) ChangeDestinyDivision(1);
    Refresh();
}

void PanelTransferTeam::ChangeDestinyDivision(int step) {
    // Steps until the destination differs from the source, which takes at least two divisions to
    // end. With exactly two, a step passes over the source and returns to the same destination.
    do {
        destinyDivisionIndex = Wrapped(destinyDivisionIndex + step, EnumCount<Structs::DivisionTypes>());
    } while (destinyDivisionIndex == divisionIndex);
    Refresh();
}

void PanelTransferTeam::ChangeTeam(int step) {
    // In a division without clubs Wrapped gives 0, and Refresh then shows no club.
    teamIndex = Wrapped(teamIndex + step, Count(Teams()));
    Refresh();
}

void PanelTransferTeam::Refresh() {
    const auto showDivision = [](Image& emblem, int index) {
        // The enum's name serves both as a folder in the sprite path and as the end of the text
        // key, so renaming a division affects both.
        const std::string& name = NameOf(static_cast<Structs::DivisionTypes>(index));
        const std::string path = fmt::format("KolbrixDatabase/Emblems/[T]Division/[C]Emblem/[E]{}/[R]Emblem", name);
        ShowEmblem(emblem, path, Tr("Tools_Division" + name));
    };
    showDivision(*division, divisionIndex);
    showDivision(*destinyDivision, destinyDivisionIndex);
    const std::vector<TeamInfo*> teams = Teams();
    ShowTeam(*team, teams.empty() ? nullptr : At(teams, teamIndex));
    saveButton_->SetAvailable(!teams.empty());
}

void PanelTransferTeam::SaveDivision() {
    const std::vector<TeamInfo*> teams = Teams();
    if (teams.empty()) return;
    // A club listed twice under one id moves as a whole, so that no half of it stays behind.
    const std::string moved = At(teams, teamIndex)->ID;
    // Searches the whole roster and not just `teams`, so entries with this id in any division end
    // up in the destination.
    for (TeamInfo& club : Roster().teams) {
        if (club.ID == moved) club.Division = destinyDivisionIndex;
    }
    // The next opening starts again from divisions 0 and 1.
    ClosePanel();
}

}  // namespace kolbrix
