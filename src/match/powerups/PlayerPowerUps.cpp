/*
 * Holds one footballer's power-ups for a match, from equipping to clean-up. Setup clears the old
 * set and fills the powerUps list from the user's selection or the rival's, Equip makes each one,
 * and the two UsePowerUp methods fire one by its place in the list or by its type. FinishPowerUps
 * ends and destroys them all, at the end of a game and before each new setup.
 */
#include "match/powerups/PlayerPowerUps.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "match/Match.h"
#include "match/powerups/PowerUpKinds.h"
#include "match/rival/IABehaviour.h"
#include "match/rival/IAPowerUps.h"
#include "match/screens/PanelGame.h"

namespace kolbrix {

void PlayerPowerUps::OnEnable() {
    Listen(EventsManager::OnEndGame, &PlayerPowerUps::FinishPowerUps);
}

void PlayerPowerUps::Setup(bool isP1) {
    // The tutorial sets its timed match up while the wall of its last lesson still stands.
    FinishPowerUps();
    if (isP1) {
        SetupUser();
    } else {
        SetupRival();
    }
}

void PlayerPowerUps::SetupUser() {
    // All buttons are hidden first, so slots left without a power-up show none.
    for (const auto& button : match::Director().panelGame->powerUps) button->SetActive(false);
    for (const int kind : Profile().selectedPowerUps) {
        Equip(kind, /*isP1=*/true);
        const CardPowerUp* stock = Profile().cardsManager->GetPowerUp(kind);
        // Equip has just added this one at the back. A kind with no card counts as out of stock.
        powerUps.back()->ShowButton(stock && stock->amount >= 1);
    }
}

void PlayerPowerUps::SetupRival() {
    if (match::Director().isEventMatch) {
        for (const Structs::PowerUpTypes kind : match::Director().powerUpsRival) Equip(ToInt(kind), /*isP1=*/false);
        return;
    }
    std::vector<int> left = GameInfo().powerUpManager->GetPowerUpsIds();
    for (int slot = 0; slot < Profile().powerUpsSlots && !left.empty(); ++slot) {
        const int kind = Random::Game().Pick(left);
        // Removing each pick from this list of candidates keeps the rival from getting a kind
        // twice. With two kinds and three slots, the loop ends after two.
        std::erase(left, kind);
        Equip(kind, /*isP1=*/false);
    }
}

void PlayerPowerUps::Equip(int kind, bool isP1) {
    PowerUp& powerUp = MakePowerUp(At(GameInfo().powerUpManager->powerUps, kind), *match::Scene().sceneParent);
    // The count is taken before the new one is added, so it equals its index in the list, the same
    // index that UsePowerUp takes.
    powerUp.Setup(isP1, Count(powerUps));
    powerUps.emplace_back(powerUp);
}

void PlayerPowerUps::UsePowerUp(int index) {
    // An index outside the list, or a power-up that is not ready, does nothing, and no event is
    // cast.
    if (!HasIndex(powerUps, index) || !At(powerUps, index)->IsReady()) return;
    PowerUp& powerUp = *At(powerUps, index);
    EventsManager::CastUsePowerUp(ToInt(powerUp.type));
    powerUp.UsePowerUp();
}

void PlayerPowerUps::UsePowerUp(Structs::PowerUpTypes powerUpType, bool isP1) {
    const auto fits = [&](const Handle<PowerUp>& powerUp) {
        return powerUp->type == powerUpType && powerUp->IsReady();
    };
    // The search wants a match that is also ready, so with none ready the call ends before OnFired
    // is reached.
    const Handle<PowerUp>* found = FindIf(powerUps, fits);
    if (!found) return;
    if (!isP1) match::Scene().iaBehaviour->iAPowerUps->OnFired();
    (*found)->UsePowerUp();
}

void PlayerPowerUps::FinishPowerUps() {
    // The list is emptied before the loop, so code that runs while a power-up ends finds no
    // half-destroyed entries, and a second call has nothing to do.
    for (const Handle<PowerUp>& powerUp : std::exchange(powerUps, {})) {
        if (!powerUp) continue;
        // An active power-up has to finish while its node still exists.
        if (powerUp->isActive) powerUp->FinishPowerUp();
        powerUp->DestroyNode();
    }
}

bool PlayerPowerUps::IsUsingPowerUp() const {
    return std::ranges::any_of(powerUps, [](const Handle<PowerUp>& powerUp) { return powerUp->isActive; });
}

}  // namespace kolbrix
