/*
 * Lets the player edit the custom footballer. look_ holds the choices; UpdatePlayer copies them
 * and the name into the profile's record and the rendered figure, and SavePlayer stores the
 * profile. Opening the panel loads look_ from the profile, while a tap on a cell changes look_ and
 * then goes through update, save and refresh. Glasses and hat travel beside the record, in fields
 * of the profile.
 */
#include "shop/editor/PanelCustomPlayer.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/avatar/PlayerRender.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "match/tutorial/PanelTutorial.h"
#include "progression/team/PanelTeam.h"
#include "shop/accessories/AccesoryManager.h"
#include "shop/editor/ButtonItem.h"
#include "shop/editor/LookPicker.h"
#include "shop/editor/PanelEditName.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

constexpr Structs::PlayerDemarcation kDemarcation = Structs::PlayerDemarcation::del;

}  // namespace

Node& PanelCustomPlayer::Parent() {
    return MenuDirector::instance->panelMenu->GetNode();
}

void PanelCustomPlayer::OnEnable() {
    playerRender->SetActive(true);
    // Loads look_ before the list is filled, since LoadItemsList marks the variant it finds there.
    Setup(/*load=*/true);
    LoadItemsList(headerIndex);
    Listen(EventsManager::OnUpdate, &PanelCustomPlayer::DoUpdate);
}

void PanelCustomPlayer::DoUpdate() {
    // The name is checked on each update, so the button goes as soon as the field is emptied.
    selectButton->SetActive(!playerName->GetText().empty());
}

// With `load` the name and look_ are taken anew from the profile. Without it they stay as they
// are, for callers that have just changed something.
void PanelCustomPlayer::Setup(bool load) {
    const PlayerManager& profile = Profile();
    if (load) {
        playerName->SetText(profile.customPlayer.Name);
        panelName->Setup();
        look_ = Look::Of(profile.customPlayer);
        // Look::Of does not find these two in the record, so they come from the profile.
        look_.glassesIndex = profile.glassesIndex;
        look_.hatIndex = profile.hatIndex;
    }
    // It writes the name field and look_ back into the record, so it has to follow the loading, or
    // old values would overwrite the footballer.
    UpdatePlayer();
    CheckAlerts();

    const bool isInPlay = profile.selectedPlayer() == kCustomPlayerId;
    selectButton->interactable = !isInPlay;
    selectButton->alpha = isInPlay ? 0.5F : 1;
    selectedText->SetKey(isInPlay ? "Button_Selected" : "Button_Select");
}

void PanelCustomPlayer::UpdatePlayer() {
    PlayerInfo& player = Profile().customPlayer;
    player.TeamId = Profile().playerTeam();
    player.Name = playerName->GetText();
    player.Demarcation = kDemarcation;
    look_.WriteTo(player);
    // Going without is -1 in look_ and 0 here; variant 4 is passed as 5.
    playerRender->Setup(player, look_.glassesIndex + 1, look_.hatIndex + 1);
}

void PanelCustomPlayer::CheckAlerts() {
    // All badges go out first, then one new item is enough to light its tab. The picker needs a
    // tab for the kind of every new item.
    for (const Handle<ButtonItemHeader>& tab : picker->itemHeaders) tab->alertIcon->SetActive(false);
    for (const Handle<ButtonItem>& cell : picker->buttonItems) cell->alertIcon->SetActive(false);
    for (const AccesoryManager::AccesoryItem& item : Profile().accesoryManager->playerAccesories) {
        if (!item.isNew) continue;
        At(picker->itemHeaders, ToInt(item.itemType))->alertIcon->SetActive(true);
        for (const Handle<ButtonItem>& cell : picker->buttonItems) {
            if (cell->itemType == item.itemType && cell->index == item.index) cell->alertIcon->SetActive(true);
        }
    }
}

void PanelCustomPlayer::LoadItemsList(ItemTypes kind) {
    headerIndex = kind;
    PlaySfx(&SoundBank::switchTab);
    // The portrait of an eye colour is 1.35 times as wide as its preview, which takes 0.66 of the
    // cell. At 0.9 it fills about 0.80 of the side instead of 0.89.
    const float iconSize = kind == ItemTypes::EyesColor ? 0.9F : 1;
    AccesoryManager& wardrobe = *Profile().accesoryManager;
    picker->Show(kind, wardrobe.OwnedVariants(kind), iconSize, look_[kind]);
    const auto isStillToGet = [&](const AccesoryManager::AccesoryItem& item) {
        return item.itemType == kind && !item.IsIn(wardrobe.playerAccesories);
    };
    // Called even for a count of 0, which hides the locked slots left from the previous tab.
    picker->ShowLocked(static_cast<int>(std::ranges::count_if(wardrobe.shopAccesories, isStillToGet) +
                                        std::ranges::count_if(wardrobe.careerAccesories, isStillToGet)));
    // Filling the cells has switched their badges off.
    CheckAlerts();
}

void PanelCustomPlayer::MoveHeader(int step) {
    const int target = ToInt(headerIndex) + step;
    // Past the last tab it starts again at the first: with 12 tabs, 11 + 1 gives 0. A step below 0
    // does nothing.
    if (target >= 0) LoadItemsList(static_cast<ItemTypes>(target % Count(picker->itemHeaders)));
}

void PanelCustomPlayer::ChangeItem(int position) {
    const ButtonItem& cell = picker->Mark(position);
    changePlayerVFX->Play();
    for (AccesoryManager::AccesoryItem& item : Profile().accesoryManager->playerAccesories) {
        // Choosing an item counts as having seen it; the Setup at the end then takes its badge
        // away.
        if (item.itemType == cell.itemType && item.index == cell.index) item.isNew = false;
    }
    look_[cell.itemType] = cell.index;
    // The record first, or the save would lag one choice behind.
    UpdatePlayer();
    SavePlayer();
    Setup(/*load=*/false);
}

void PanelCustomPlayer::SavePlayer() {
    PlayerManager& profile = Profile();
    PlayerInfo& player = profile.customPlayer;
    // The field is overwritten from the record, so a newly typed name survives only if
    // UpdatePlayer has run before.
    playerName->SetText(player.Name);
    panelName->Setup();
    // The key is made from the name, so it changes with a renaming.
    player.AdminID = AdminKey(NameOf(player.Demarcation) + ' ' + player.Name);
    profile.glassesIndex = look_.glassesIndex;
    profile.hatIndex = look_.hatIndex;
    profile.Save();
    // Quick choices in a row let the running effect finish rather than restart it.
    if (!savePlayerVFX->IsPlaying()) savePlayerVFX->Play();
}

void PanelCustomPlayer::SelectPlayer() {
    PlayerManager& profile = Profile();
    profile.selectedTeam = profile.playerTeam();
    profile.SetSelectedPlayer(kCustomPlayerId);
    profile.Save();
    Setup(/*load=*/false);
}

void PanelCustomPlayer::Hide() {
    // A panel that is already inactive skips this part, but the transition and the notice to the
    // team panel still follow.
    if (IsActive()) {
        playerRender->SetActive(false);
        MenuDirector::instance->panelMenu->panelMain->SetupPlayer();
        MenuDirector::instance->panelTutorial->ResetHelpers();
        picker->ClearMarks();
    }
    PanelTransitions::Hide();
    if (PanelTeam::IsIntantiate()) PanelTeam::instance->OnEditorClosed();
}

void PanelCustomPlayer::OpenTeamPanel() {
    // The team panel is opened first because Hide notifies it only if it exists.
    MenuDirector::instance->panelMenu->OpenTeamPanel();
    Hide();
}

}  // namespace kolbrix
