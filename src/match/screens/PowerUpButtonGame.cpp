/*
 * Builds and runs one power-up button. The mouse, a touch or the bound key act on the same button,
 * which leads to OnClick; the tutorial's spotlight calls that method directly. A use is passed to
 * the first player's power-ups by slot index, while the icon and the stock follow the type set by
 * UpdateParams. Setup and UpdateParams therefore both have to be called for the slot to match its
 * picture.
 */
#include "match/screens/PowerUpButtonGame.h"

#include "core/ResourcesDirector.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "match/GameDirector.h"
#include "match/footballers/PlayerController.h"
#include "match/powerups/PlayerPowerUps.h"
#include "match/tutorial/TutorialManager.h"
#include "ui/kit/KeyBinding.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

ParticleSettings Sparks() {
    return {.sprite = "FxSparkle",
            .burst = 16,
            .lifetime = {0.4F, 0.7F},
            .radius = 40,
            .speed = {260, 560},
            .drag = 4,
            .size = {36, 72},
            .endScale = 0.3F,
            .colors = {palette::kGold, kWhite, palette::kViolet}};
}

}  // namespace

void PowerUpButtonGame::Build(const std::string& key) {
    Node& root = GetNode();
    powerUpReadyVFX =
        kit::Picture(root, "powerUpReadyVFX", at::Size(250, 250), "FxGlow", palette::kGold.WithAlpha(0.8F)).GetNode();
    kit::Pulse(*powerUpReadyVFX, 1.2F);

    PushButton& button = kit::RoundButton(root, "button", at::Size(136, 136), ButtonLook::Free, {});
    button.hasSound = false;
    // Acts when the button goes down, not on release, so the power-up starts without waiting for
    // the finger to lift. The release arrives with false and is ignored.
    button.onHold.Add(this, [this](bool down) {
        if (down) OnClick();
    });
    icon = button.icon;
    icon->GetNode().size = {96, 96};
    fillImage = kit::Picture(*button.content, "fillImage", at::Size(118, 118), "Circle", palette::kInk.WithAlpha(0.7F));
    fillImage->fill = Image::Fill::Radial;
    // Starts with no shade over the icon; the radial fill grows towards 1 as the time is used up.
    fillImage->fillAmount = 0;

    Node& disc =
        kit::Picture(*button.content, "stock", at::Center(46, -46, 50, 50), "Circle", palette::kWell).GetNode();
    stock_ = kit::Label(disc, "amount", at::Fill(5), kit::Strong(28).Loose());
    kit::KeyCap(button, at::TopRight(-16, -10, 46, 46), key);
    kit::BindKeys(button, {key});
    usePowerUpVFX = root.AddChild("usePowerUpVFX").Add<ParticleEffect>(Sparks());
}

void PowerUpButtonGame::OnEnable() {
    // A use switches the glow off, and showing the button again brings it back.
    powerUpReadyVFX->SetActive(true);
}

void PowerUpButtonGame::UpdateParams(Structs::PowerUpTypes type) {
    // Stored first, because ShowStock looks up the card by it.
    type_ = type;
    icon->sprite = AtlasManager::GetSprite(Structs::AtlasTypes::UI, PowerUpSpriteName(ToInt(type)));
    UpdateFillAmount(0);
    ShowStock();
}

// Before the tutorial is done, a press counts in the StopGoalWall phase alone. It also needs a
// running game; otherwise nothing is used and no effect plays.
void PowerUpButtonGame::OnClick() {
    const bool isAllowed =
        Profile().tutorialDone || TutorialManager::CurrentPhase() == Structs::TutorialPhases::StopGoalWall;
    if (!isAllowed || !GameDirector::instance->IsGameRunning()) return;
    GameDirector::instance->player1->playerPowerUps->UsePowerUp(index);
    powerUpReadyVFX->SetActive(false);
    usePowerUpVFX->Play();
    // Read again after the use, so that the number shows what the profile holds now.
    ShowStock();
}

void PowerUpButtonGame::UpdateFillAmount(float fillAmount) {
    fillImage->fillAmount = Clamp01(fillAmount);
}

void PowerUpButtonGame::ShowStock() {
    // A card the profile does not have, or an amount below zero, shows as 0.
    const CardPowerUp* card = Profile().cardsManager->GetPowerUp(ToInt(type_));
    stock_->SetNumber(card ? std::max(card->amount, 0) : 0);
}

}  // namespace kolbrix
