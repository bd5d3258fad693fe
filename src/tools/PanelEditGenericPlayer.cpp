/*
 * Edits a club's ordinary footballers on a copied list and writes the chosen one back on saving.
 * `LoadPlayer` is the centre: showing the panel, stepping, picking from the list and a change of
 * team lead to it, and it copies the squad afresh, so unsaved edits are dropped.
 */
#include "tools/PanelEditGenericPlayer.h"

#include "core/Lists.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

void PanelEditGenericPlayer::Build() {
    Node& content = BuildEditor("Tools_EditPlayer");
    // The first function gets a step relative to the present player, the second an index in the
    // list.
    dropdownPlayers = AddPlayerStepper(
        content, at::Center(-480, -264, 900, 88), [this](int step) { ChangePlayer(step); },
        [this](int index) { LoadPlayer(index); });
    saveButton_ = kit::Button(content, "saveButton", at::Center(-480, -390, 560, 124), ButtonLook::Ok, "Button_Save");
    saveButton_->OnClick(this, &PanelEditGenericPlayer::SavePlayer);
}

void PanelEditGenericPlayer::OnEnable() {
    openKind_ = Structs::ItemTypes::SkinColor;
    LoadPlayer(playerIndex);
}

PlayerInfo* PanelEditGenericPlayer::Edited() {
    // Null when the team has no ordinary players, so callers have to test it.
    return HasIndex(teamPlayers, playerIndex) ? &At(teamPlayers, playerIndex) : nullptr;
}

void PanelEditGenericPlayer::ChangePlayer(int step) {
    // Goes round at the ends: with five players, a step of 1 from index 4 leads to 0.
    LoadPlayer(Wrapped(playerIndex + step, Count(teamPlayers)));
}

void PanelEditGenericPlayer::LoadPlayer(int index) {
    teamPlayers = Team().Players;
    std::erase_if(teamPlayers, [](const PlayerInfo& member) { return member.Star; });
    // The outer `max` matters for an empty list, where the count less 1 is -1 and the index
    // becomes 0. With four players, an index of 9 becomes 3.
    playerIndex = std::max(0, std::min(index, Count(teamPlayers) - 1));
    dropdownPlayers->SetOptions(NamesOf(teamPlayers));
    // Set without notice, as a notice would call `LoadPlayer` again from within itself.
    dropdownPlayers->SetValueWithoutNotify(playerIndex);

    const PlayerInfo* loaded = Edited();
    playerName->SetText(loaded ? loaded->Name : "");
    saveButton_->SetAvailable(loaded != nullptr);
    if (loaded) {
        look_ = Look::Of(*loaded);
        demarcationIndex = ToInt(loaded->Demarcation);
    }
    Refresh();
    ShowGrid(openKind_);
}

void PanelEditGenericPlayer::SavePlayer() {
    // Takes in a name that was typed after the last change of face.
    Refresh();
    const PlayerInfo* copy = Edited();
    if (!copy) return;
    for (PlayerInfo& member : Team().Players) {
        // Players are matched by `AdminID` because indices differ: in a squad of a star followed
        // by A and B, A is 0 in the copies but 1 in the club.
        if (member.AdminID != copy->AdminID) continue;
        member.Name = copy->Name;
        member.Demarcation = copy->Demarcation;
        look_.WriteTo(member);
    }
    // The name may have changed, so the list of names is renewed.
    dropdownPlayers->SetOptions(NamesOf(teamPlayers));
}

}  // namespace kolbrix
