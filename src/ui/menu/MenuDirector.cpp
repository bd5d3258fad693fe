#include "ui/menu/MenuDirector.h"

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/screens/MessageManager.h"
#include "match/screens/PanelGame.h"
#include "match/screens/PanelGameover.h"
#include "match/tutorial/TutorialManager.h"
#include "progression/events/PanelEvents.h"
#include "services/account/Services.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "shop/offers/OfferKinds.h"
#include "shop/offers/OfferManager.h"
#include "shop/offers/PanelOffers.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/panels/PanelNotifications.h"
#include "ui/panels/RestoredSaveNotice.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

constexpr float kPopUpDelayAfterMatch = 0.5F;

void BeginMatch(bool isEvent, int eventMatch, int eventRival) {
    EventsManager::CastStartMatch();
    SetAnalytics(STRING_PARAMS::level_id, Random::Cosmetic().Uuid());
    SetAnalytics(BOOL_PARAMS::is_event, isEvent);
    SetAnalytics(INT_PARAMS::event_match, eventMatch);
    SetAnalytics(INT_PARAMS::event_rival, eventRival);
    if (TutorialManager::instance->AreMechanicsPassed()) {
        AnalyticsManager::instance->LevelStart();
        GameScene::instance->messageManager->ShowCountDown([] { GameDirector::instance->StartGame(); });
    } else {
        GameDirector::instance->StartGame();
    }
    if (Profile().tutorialDone) ReportScreenView(SCREENS::Partido_Juego, "Partido", "Juego");
}

}  // namespace

void MenuDirector::Awake() {
    instance = this;
    GameScene::instance->SetActive(false);
}

void MenuDirector::Start() {
    PlayMusic(&SoundBank::menuMusic, /*loop=*/true, kMenuMusicVolume);
    TutorialManager::instance->CheckCheckpoints();
    // The store was repaired long before there was a box to say so in.
    TellOfRestoredSave();
    if (!Profile().tutorialDone || Services::instance->registrado) return;
    // After the league's apps, which the home screen asked for as it opened.
    PopUpManager::InTurn([] {
        if (!Services::instance->registrado) MenuDirector::instance->panelRegistro->SetActive(true);
    });
}

void MenuDirector::StartMatch(float delay, bool isEvent, int event_match, int event_rival) {
    const Action leave = [this] { LeaveMenu(); };
    const Action begin = [=] { BeginMatch(isEvent, event_match, event_rival); };
    DoFade(0, delay, 0, leave, begin);
}

void MenuDirector::LeaveMenu() const {
    StopMusic(&SoundBank::menuMusic);
    PlayMusic(&SoundBank::gameMusic, /*loop=*/true, kGameMusicVolume);
    if (PanelPrepareMatch::IsIntantiate()) {
        PanelPrepareMatch::instance->ResetParents();
        PanelPrepareMatch::instance->Hide();
    }
    HideIfMade<PanelEvents>();
    panelMenu->SetActive(false);
    HideIfMade<PanelGameover>();

    GameDirector& director = *GameDirector::instance;
    director.panelGame->SetActive(true);
    GameScene::instance->SetActive(true);
    GameScene::instance->LoadStadium();
    director.SetupGame(/*firstTime=*/true);
    director.panelGame->ResetData();
}

void MenuDirector::GoHome() {
    const auto advanceTutorial = [] {
        if (!Profile().tutorialDone) TutorialManager::instance->CompletePhase();
    };
    DoFade(
        0, 0, kPopUpDelayAfterMatch, [this] { ReturnToMenu(kPopUpDelayAfterMatch); }, advanceTutorial);
}

void MenuDirector::ReturnToMenu(float unfadeDelay) const {
    PlayMusic(&SoundBank::menuMusic, /*loop=*/true, kMenuMusicVolume);
    StopMusic(&SoundBank::gameEndMusic);
    if (GameDirector::instance->isEventMatch) PanelEvents::instance->Setup(/*comeFromMatch=*/true);
    GameDirector::instance->ResetGame();
    GameDirector::instance->panelGame->SetActive(false);
    HideIfMade<PanelGameover>();
    Profile().GenerateTeamOffer(/*withSave=*/true);
    GameScene::instance->SetActive(false);
    panelMenu->OpenPanelMain(unfadeDelay);
    panelMenu->SetActive(true);
    GameDirector::instance->gameState = Structs::GAME_STATE::PREPARATION;
}

void MenuDirector::CerrarRegistro() {
    panelRegistro->SetActive(false);
    // Up before the gift is handed out, so that what is shown of it waits for the dialog that announces it.
    panelRegalo->SetActive(true);
    const std::string& club = Profile().playerTeam();
    jugador->sprite = club == "RMA" ? spriteRMA : club == "BAR" ? spriteBAR : otro;
    // The star joins at once. The star's offer, which then says so, follows the gift and its chest as this opening's
    // pop-up: the one that the home screen was still waiting to show would bring the offers up a second time. The star
    // is the one on sale now, as the screen would have it when it opens.
    OfferManager::ExpireOffers();
    PanelOffers::instance->offerCharacter->DameJugador();
    PopUpManager::InTurnInsteadOfHome([] {
        MenuDirector::instance->panelMenu->OpenOfferPanel();
        PanelOffers::instance->Feature(Structs::OfferTypes::CharacterPack);
    });
}

void MenuDirector::DoFade(float /*duration*/, float /*delay*/, float /*unfadeDelay*/, const Action& actionOnFade,
                          const Action& actionOnCompleted) {
    actionOnFade();
    if (actionOnCompleted) actionOnCompleted();
}

void MenuDirector::DoScale(Node& scaleObject, Vec2 scale, float duration, Action action) const {
    scaleObject.scale = {0, 0};
    tween::Scale(scaleObject, scale, duration).SetEase(Ease::OutBack).OnComplete(this, std::move(action));
}

void ShowToast(std::string_view key) {
    if (!MenuDirector::instance) return;
    // Above a message box, which often tells the same story at more length, it stands beside it and not on its words.
    if (const Node* box = PanelCustomMessage::ShownDialog()) return ShowToast(key, *box);
    MenuDirector::instance->panelNotifications->ShowNotification(Tr(key));
}

void ShowToast(std::string_view key, const Node& subject) {
    if (MenuDirector::instance) MenuDirector::instance->panelNotifications->ShowNotificationClearOf(Tr(key), subject);
}

Node& MenuRoot() {
    return MenuDirector::instance->panelMenu->GetNode();
}

Node& MenuCanvas() {
    return *MenuDirector::instance->canvasRectTransform;
}

}  // namespace kolbrix
