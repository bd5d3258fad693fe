#include "ui/menu/MenuDirector.h"

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "match/tutorial/TutorialManager.h"
#include "services/account/Services.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/panels/PanelNotifications.h"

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
        // WIRE(MessageManager): ShowCountDown, whose completion is GameDirector's StartGame
    } else {
        // WIRE(GameDirector): StartGame
    }
    if (Profile().tutorialDone) ReportScreenView(SCREENS::Partido_Juego, "Partido", "Juego");
}

}  // namespace

void MenuDirector::Awake() {
    instance = this;
    // WIRE(GameScene): hide its node
}

void MenuDirector::Start() {
    PlayMusic(&SoundBank::menuMusic, /*loop=*/true, kMenuMusicVolume);
    // WIRE(TutorialManager): CheckCheckpoints
    // WIRE(panelRegistro): drop the test for null once the scene has it
    if (panelRegistro && Profile().tutorialDone && !Services::instance->registrado) panelRegistro->SetActive(true);
}

void MenuDirector::StartMatch(float delay, bool isEvent, int event_match, int event_rival) {
    DoFade(
        0, delay, 0, [this] { LeaveMenu(); }, [=] { BeginMatch(isEvent, event_match, event_rival); });
}

void MenuDirector::LeaveMenu() const {
    StopMusic(&SoundBank::menuMusic);
    PlayMusic(&SoundBank::gameMusic, /*loop=*/true, kGameMusicVolume);
    if (PanelPrepareMatch::IsIntantiate()) {
        PanelPrepareMatch::instance->ResetParents();
        PanelPrepareMatch::instance->Hide();
    }
    // WIRE(PanelEvents): HideIfMade<PanelEvents>();
    panelMenu->SetActive(false);
    // WIRE(PanelGameOver): HideIfMade<PanelGameOver>();
    // WIRE(GameDirector): show panelGame and GameScene; LoadStadium; SetupGame(true); panelGame->ResetData
}

void MenuDirector::GoHome() {
    const auto advanceTutorial = [] {
        // WIRE(TutorialManager): if (!Profile().tutorialDone) CompletePhase
    };
    DoFade(
        0, 0, kPopUpDelayAfterMatch, [this] { ReturnToMenu(kPopUpDelayAfterMatch); }, advanceTutorial);
}

void MenuDirector::ReturnToMenu(float unfadeDelay) const {
    PlayMusic(&SoundBank::menuMusic, /*loop=*/true, kMenuMusicVolume);
    StopMusic(&SoundBank::gameEndMusic);
    // WIRE(PanelEvents): if (GameDirector::instance->isEventMatch) PanelEvents::instance->Setup(true);
    // WIRE(GameDirector): ResetGame; hide panelGame
    // WIRE(PanelGameOver): HideIfMade<PanelGameOver>();
    Profile().GenerateTeamOffer(/*withSave=*/true);
    // WIRE(GameScene): hide its node
    panelMenu->OpenPanelMain(unfadeDelay);
    panelMenu->SetActive(true);
    // WIRE(GameDirector): gameState = PREPARATION
}

void MenuDirector::CerrarRegistro() {
    panelRegistro->SetActive(false);
    panelMenu->OpenOfferPanel();
    // WIRE(PanelOffers): OnClickOffer(CharacterPack); offerCharacter->Setup(true); offerCharacter->DameJugador();
    panelRegalo->SetActive(true);
    const std::string& club = Profile().playerTeam();
    jugador->sprite = club == "RMA" ? spriteRMA : club == "BAR" ? spriteBAR : otro;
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
    if (MenuDirector::instance) MenuDirector::instance->panelNotifications->ShowNotification(Tr(key));
}

Node& MenuRoot() {
    return MenuDirector::instance->panelMenu->GetNode();
}

Node& MenuCanvas() {
    return *MenuDirector::instance->canvasRectTransform;
}

}  // namespace kolbrix
