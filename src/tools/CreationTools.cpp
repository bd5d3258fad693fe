/*
 * Builds the two tools that add a footballer to the chosen club, one with a face put together from
 * parts and one for a star. Showing a panel prepares a new player or a free ID; its save button
 * completes the `PlayerInfo`, appends it to `Team().Players` and closes the panel. Nothing reaches
 * the club before that.
 */
#include "tools/CreationTools.h"

#include "core/util/VossbergUtils.h"
#include "engine/base/Random.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

constexpr int kHighestGenericId = 9999;
constexpr int kHighestStarId = 19999;
constexpr int kStarShoes = 18;

// Cuts spaces only, the end first. Text of nothing but spaces is safe to pass: `npos + 1` wraps to
// 0, so the first erase empties it, and the second has nothing to remove.
std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

}  // namespace

void PanelCreateGenericPlayer::Build() {
    Node& content = BuildEditor("Tools_CreatePlayer");
    createPlayerButton =
        kit::Button(content, "createPlayerButton", at::Center(-480, -380, 560, 124), ButtonLook::Ok, "Tools_Create");
    createPlayerButton->OnClick(this, &PanelCreateGenericPlayer::SavePlayer);
}

void PanelCreateGenericPlayer::OnEnable() {
    // Starts from a blank record, so nothing of the player saved before carries over.
    newPlayer = {};
    for (const LookField& field : kLookFields) {
        // Parts that a face can do without may also draw -1, which stands for none; the others
        // start at 0.
        look_[field.kind] =
            Random::Game().Range(Look::CanGoWithout(field.kind) ? -1 : 0, Structs::VariantCount(field.kind));
    }
    playerName->SetText("");
    Refresh();
    ShowGrid(Structs::ItemTypes::SkinColor);
}

void PanelCreateGenericPlayer::Refresh() {
    // The ID is looked up again at each refresh, since it depends on the players there are. If
    // none is free, the record keeps the one it has.
    newPlayer.ID = FreeId(kHighestGenericId).value_or(newPlayer.ID);
    newPlayer.TeamId = Team().ID;
    GenericPlayerTool::Refresh();
}

void PanelCreateGenericPlayer::SavePlayer() {
    // The name is read from the field at this moment, and the key is made from it, so the name
    // must be set first.
    newPlayer.Name = playerName->GetText();
    newPlayer.AdminID = AdminKey(newPlayer.Name);
    Team().Players.push_back(newPlayer);
    ClosePanel();
}

void PanelCreateStarPlayer::Build() {
    Node& content = BuildFrame("Tools_CreateStar");
    kit::Rays(content, "rays", at::Center(-380, 40, 800, 800));
    kit::Picture(content, "picture", at::Center(-380, 40, 480, 480), "OfferStar");
    BuildForm(content, {300, 110});
    kit::Button(content, "createPlayerButton", at::Center(300, -280, 520, 124), ButtonLook::Ok, "Tools_Create")
        .OnClick(this, &PanelCreateStarPlayer::SavePlayer);
}

void PanelCreateStarPlayer::OnEnable() {
    ID = FreeId(kHighestStarId).value_or(-1);
    Refresh();
}

void PanelCreateStarPlayer::SavePlayer() {
    const std::string& name = playerName->GetText();
    PlayerInfo star;
    star.AdminID = AdminKey(name);
    star.ID = ID;
    star.Name = name;
    star.TeamId = Team().ID;
    // This flag keeps the star out of the list in `PanelEditGenericPlayer`.
    star.Star = true;
    star.Demarcation = Demarcation();
    star.SkinColor = NameOf(Structs::SkinTypes::White);
    star.HairColor = NameOf(Structs::HairColorTypes::Black);
    star.EyesColor = NameOf(Structs::EyesColorTypes::Black);
    // The head's name comes from the player's: ` Ana ` becomes `ANA`. `Name` itself keeps the text
    // as it was typed.
    star.Head = Trimmed(ChangeCase(VossbergUtils::RemoveDiacritics(name), LetterCase::Upper));
    star.Shoes = Structs::PartCode(Random::Game().Range(0, kStarShoes));
    Team().Players.push_back(std::move(star));
    ClosePanel();
}

}  // namespace kolbrix
