/*
 * Takes a freshly launched game past its splash scene to the menu, as a player with a finished
 * tutorial would find it. The splash is removed first, then the profile loads, the services start,
 * the profile is changed and saved, and only then is the menu loaded.
 */
#include "driver/ReturningPlayer.h"

#include "app/App.h"
#include "app/startup/SplashDirector.h"
#include "core/profile/Managers.h"
#include "engine/scene/Scenes.h"
#include "match/tutorial/TutorialManager.h"
#include "services/account/Services.h"
#include "services/ads/AdsController.h"
#include "services/purchases/PurchaseManager.h"
#include "ui/menu/MenuDirector.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

void FinishTutorial(int star) {
    PlayerManager& profile = Profile();
    profile.tutorialDone = true;
    // The team choices all follow the player's own team.
    profile.selectedTeam = profile.shopTeamChest = profile.customPlayer.TeamId = profile.playerTeam();
    CardPlayer& card = *profile.cardsManager->GetPlayerCard(star);
    card.owned = card.hasSeen = true;
    card.level = 1;
    profile.SetSelectedPlayer(star);
    profile.SetGold(1000);
    profile.SetGems(100);
}

}  // namespace

void EnterHome(Driver& game, const Action& adjust, bool withPopUps) {
    auto& scenes = Service<Scenes>();
    scenes.Unload(kSplashScene);
    SplashDirector::instance->DestroyNode();
    Services::instance->GetURl();
    // Runs frames until the profile is there, for at most the default 30 seconds. Everything below
    // reads or changes it, so it cannot come earlier.
    if (!game.WaitUntil([] { return Profile().IsReady(); })) throw std::runtime_error("the profile did not load");
    PurchaseManager::instance->Initialize();
    AdsController::instance->Initialize();

    if (!Profile().tutorialDone) FinishTutorial(kReturningPlayersStar);
    // Comes after the tutorial's values, so the caller can override them, and before the save, so
    // its changes are kept.
    if (adjust) adjust();
    Profile().Save();
    if (!withPopUps) {
        PopUpManager::instance->DestroyNode();
        Services::instance->puedoAbrirQuarn = false;
    }

    scenes.Load(kMenuScene);
    TutorialManager::instance->tutorialPhase = Structs::TutorialPhases::Finish;
    // One frame lets the menu come up before its registration panel is hidden; the second after it
    // lets the rest settle.
    game.Wait(Driver::kFrame);
    MenuDirector::instance->panelRegistro->SetActive(false);
    game.Wait(1);
}

}  // namespace kolbrix
