/*
 * Keeps the clock, the spent flag and the button of a single power-up. `Setup` hooks it to the
 * update event, firing starts its clock, and each update moves the clock and the button's fill
 * until the time is up. Finishing then unhooks it, so it can't run again without another `Setup`.
 */
#include "match/powerups/PowerUp.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "engine/base/Time.h"
#include "match/Match.h"
#include "match/screens/PanelGame.h"

namespace kolbrix {

void PowerUp::Setup(bool ofP1, int indexButton) {
    EventsManager::OnUpdate.Add(this, &PowerUp::OnUpdate);
    isActive = false;
    activeTime = 0;
    isP1 = ofP1;
    powerUpButton = isP1 ? indexButton : kNoButton;
    if (PowerUpButtonGame* button = Button()) button->UpdateParams(type);
}

void PowerUp::UsePowerUp() {
    isUsed = true;
    // Ending here keeps `isActive` false, so `OnUpdate` never divides by a zero `totalTime`.
    if (totalTime == 0) {
        FinishPowerUp();
    } else {
        isActive = true;
    }
}

void PowerUp::OnUpdate() {
    if (!isActive) return;
    activeTime += Time::Delta();
    if (PowerUpButtonGame* button = Button()) button->UpdateFillAmount(activeTime / totalTime);
    if (activeTime >= totalTime) FinishPowerUp();
}

void PowerUp::FinishPowerUp() {
    // `isUsed` stays set, so `IsReady` remains false after the end.
    EventsManager::OnUpdate.RemoveAll(this);
    isActive = false;
    activeTime = 0;
    ShowButton(false);
}

void PowerUp::ShowButton(bool show) const {
    if (PowerUpButtonGame* button = Button()) button->SetActive(show);
}

PowerUpButtonGame* PowerUp::Button() const {
    if (powerUpButton == kNoButton || !GameDirector::instance || !match::Director().panelGame) return nullptr;
    return At(match::Director().panelGame->powerUps, powerUpButton).Get();
}

PlayerController& PowerUp::Owner() const {
    return *match::Director().Player(isP1);
}

PlayerController& PowerUp::Opponent() const {
    return *match::Director().Player(!isP1);
}

}  // namespace kolbrix
