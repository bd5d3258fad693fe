/*
 * Lets the player change which power-ups are equipped, by a pick in two taps. The profile's list
 * decides what is shown: a change is made there first, and `Setup` then redraws both rows from it.
 * The first tap stores `pickedPowerUp` and `isEquiped` and shakes the buttons of the other row.
 * The second swaps, fills a free slot or merely cancels, and in each case ends in `EndPick`.
 */
#include "shop/powerups/PanelPowerUps.h"

#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "services/analytics/Report.h"
#include "shop/packs/PowerUpPack.h"
#include "shop/store/PanelShop.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using Structs::PowerUpTypes;

Tween Shake(Node& node) {
    constexpr float kDegrees = 5;
    // Each loop starts with jolts of up to 5 degrees, which die away with `1 - t`: halfway they
    // reach 2.5. The loops never end by themselves, so `ClearTweens` has to kill them.
    const auto jolt = [&node](float t) { node.rotation = Random::Cosmetic().Range(-kDegrees, kDegrees) * (1 - t); };
    return tween::Custom(
               node, 1, [] {}, jolt)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

/// After the shop's own entrance, which goes to its first page.
Routine ShowShopPowerUps() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The shop is looked up only after the wait, and may not exist by then.
    if (PanelShop::IsIntantiate()) PanelShop::instance->OnClickPage(PanelShop::kPowerUpsPage);
}

}  // namespace

int ButtonPowerUpMenu::Stock() const {
    return Profile().cardsManager->GetPowerUp(ToInt(powerUpType))->amount;
}

void ButtonPowerUpMenu::Setup(PowerUpTypes type) {
    powerUpType = type;
    DescribePowerUp(ToInt(type), *icon, *powerUpName, *description);
    face_->color = PowerUpColor(ToInt(type));
    panelDescription->SetActive(false);
    buttonInfo->SetActive(true);
    // Zero or less counts as none, since `AddCards` has no lower bound.
    backGetMore->SetActive(Stock() <= 0);
    backAmount->SetActive(Stock() > 0);
    amount->SetText("x" + std::to_string(Stock()));
}

void ButtonPowerUpMenu::OnClick() {
    PanelPowerUps& menu = *PanelPowerUps::instance;
    // During a pick an empty stock does not matter, so that such a power-up can still be swapped.
    if (Stock() > 0 || menu.isSelecting) return menu.ClickPowerUp(powerUpType);
    MenuDirector::instance->panelMenu->OpenShopPanel();
    // Started on the `GameManager`, because this button's own screen is hidden right after.
    GameManager::instance->StartRoutine(ShowShopPowerUps());
    menu.Hide();
}

void ButtonPowerUpMenu::EnableDescription() {
    panelDescription->SetActive(!panelDescription->IsActive());
}

void BackPowerUps::OnClick() {
    if (lockImage->IsActive()) return ShowToast("Label_SlotLocked");
    PanelPowerUps::instance->EquipSelectedPowerUp();
}

Node& PanelPowerUps::Parent() {
    return MenuRoot();
}

void PanelPowerUps::OnEnable() {
    Setup();
    ReportScreenView(SCREENS::PowerUps);
}

void PanelPowerUps::Setup() {
    for (int slot = 0; slot < Count(backPowerUps); ++slot) {
        // With three slots in the profile, 0 to 2 are open and the rest are locked.
        At(backPowerUps, slot)->lockImage->SetActive(slot >= Profile().powerUpsSlots);
    }
    for (int id = 0; id < Count(selectedPowerUps); ++id) {
        const bool equipped = std::ranges::count(Profile().selectedPowerUps, id) > 0;
        At(selectedPowerUps, id)->Setup(static_cast<PowerUpTypes>(id));
        At(selectedPowerUps, id)->SetActive(equipped);
        At(notSelectedPowerUps, id)->Setup(static_cast<PowerUpTypes>(id));
        At(notSelectedPowerUps, id)->SetActive(!equipped);
    }
    ArrangeRows();
}

bool PanelPowerUps::CheckSelectedPowerUp(PowerUpTypes type) const {
    // Reads the button, not the profile, so it is right only if `Setup` has run since the last
    // change.
    return selectedPowerUps.at(ToIndex(type))->IsActive();
}

void PanelPowerUps::ClickPowerUp(PowerUpTypes type) {
    if (isSelecting) {
        SelectPowerUp(type);
    } else {
        PickPowerUp(type);
    }
}

void PanelPowerUps::PickPowerUp(PowerUpTypes type) {
    pickedPowerUp = type;
    isSelecting = true;
    isEquiped = CheckSelectedPowerUp(type);
    // Must come before the halo is lit below, as it puts out every halo.
    ClearTweens();
    for (const Handle<ButtonPowerUpMenu>& partner : isEquiped ? notSelectedPowerUps : selectedPowerUps) {
        tweeners.push_back(Shake(partner->GetNode()));
    }
    (isEquiped ? selectedPowerUps : notSelectedPowerUps).at(ToIndex(type))->halo->SetActive(true);
    hint_->SetKey(isEquiped ? "PowerUps_HintReserve" : "PowerUps_HintSlot");
}

void PanelPowerUps::SelectPowerUp(PowerUpTypes type) {
    // A second tap in the same row, or on the picked one itself, changes nothing and just ends the
    // pick.
    if (CheckSelectedPowerUp(type) != isEquiped) {
        // The order of the taps does not matter: equipped 1 then reserve 4, or 4 then 1, both give
        // `ChangePowerUp(1, 4)`.
        const int leaving = ToInt(isEquiped ? pickedPowerUp : type);
        const int joining = ToInt(isEquiped ? type : pickedPowerUp);
        Profile().ChangePowerUp(leaving, joining);
        Setup();
    }
    EndPick();
}

void PanelPowerUps::EquipSelectedPowerUp() {
    if (!isSelecting) return;
    if (!isEquiped && Count(Profile().selectedPowerUps) < Profile().powerUpsSlots) {
        Profile().EquipPowerUp(ToInt(pickedPowerUp));
        Setup();
    }
    // Reached without equipping too, so a tap on an open slot also serves to cancel.
    EndPick();
}

void PanelPowerUps::EndPick() {
    ClearTweens();
    isSelecting = false;
    // `OnDisable` ends here as well, when the text may already be destroyed.
    if (hint_) hint_->SetKey("PowerUps_Hint");
}

void PanelPowerUps::ClearTweens() {
    // The list is emptied as it is handed over, so a repeated call has no old shakes to kill.
    for (const Tween& shake : std::exchange(tweeners, {})) shake.Kill();
    for (const auto* row : {&selectedPowerUps, &notSelectedPowerUps}) {
        for (const Handle<ButtonPowerUpMenu>& button : *row) {
            // They go first when the whole screen is destroyed.
            if (!button || !button->halo) continue;
            // A killed shake may have left the button at an angle.
            button->GetNode().rotation = 0;
            button->halo->SetActive(false);
        }
    }
}

}  // namespace kolbrix
