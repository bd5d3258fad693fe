/*
 * Takes the game from launch to the menu in a chain of routines, while a tick moves the bar
 * towards the target they set last. Start picks the full path or the shortcut. The full path waits
 * for the login, loads the next scene but holds it back, starts the services, consults the backend
 * and only then lets the scene in. The backend's QXBOK flag links the steps: when it is false the
 * remaining guest steps are skipped, but loading goes on.
 */
#include "app/startup/SplashDirector.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/App.h"
#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "core/util/PrefsHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/tutorial/PanelTutorial.h"
#include "platform/Platform.h"
#include "services/account/Services.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AppServicesManager.h"
#include "services/analytics/Report.h"
#include "services/backend/QXBConstants.h"
#include "services/backend/WebrequestManager.h"
#include "services/purchases/PurchaseManager.h"
#include "ui/menu/MenuDirector.h"
#include "ui/startup/RegisterManager.h"

namespace kolbrix {
namespace {

// The bar, in per cent.
constexpr float kAnalyticsStarted = 10;
constexpr float kStoreStarted = 20;
constexpr float kAdsStarted = 30;
constexpr float kVersionChecked = 50;
constexpr float kBackendConsulted = 60;
// Scales the scene load's progress: 0.5 gives a target of 45. That is below the 60 set before it,
// so the bar may stand until the load catches up.
constexpr float kSceneLoadShare = 90;
constexpr float kComplete = 100;
// Limits the bar's speed however far the target jumps: from 30 to 100 takes one second.
constexpr float kProgressPerSecond = 70;

// A full bar turns the ball by -1400 degrees, nearly four turns.
constexpr float kBallDegreesPerPercent = -14;
constexpr float kSplashVolume = 0.5F;

std::string LowerCase(std::string code) {
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

}  // namespace

void SplashDirector::Awake() {
    // IdentifyVisit later builds the session id from this moment.
    if (KeepFirst()) openDate = DateTime::Now();
}

void SplashDirector::OnEnable() {
    Listen(EventsManager::OnUpdate, &SplashDirector::DoUpdate);
}

void SplashDirector::Start() {
    currentProgress = 0;
    finalProgress = 0;
    // Draws the bar at 0%. DoUpdate would not, since it returns while the bar is at its target.
    UpdateProgress();
    continueRoutine = true;
    StartRoutine(shortcutTo.empty() ? BeginLoading() : TakeShortcut());
}

void SplashDirector::DoUpdate() {
    if (currentProgress >= finalProgress) return;
    // At 30 frames a second this adds about 2.3 per cent a frame, and the minimum stops it from
    // passing the target.
    currentProgress = std::min(currentProgress + kProgressPerSecond * Time::Delta(), finalProgress);
    UpdateProgress();
}

void SplashDirector::UpdateProgress() {
    // A shortcut run has no splash screen. The one test covers the label and the ball too, as
    // Build sets all three together.
    if (!sliderProgress) return;
    sliderProgress->fillAmount = currentProgress / kComplete;
    // Rounds up, so 0.3 already shows as 1%.
    const float percent = std::clamp(std::ceil(currentProgress), 0.0F, kComplete);
    labelProgress->SetText(std::to_string(static_cast<int>(percent)) + "%");
    // Equal anchors put the ball at one point along the bar, 0.45 of the way at 45 per cent,
    // without stretching it.
    ballProgress->anchorMin.x = sliderProgress->fillAmount;
    ballProgress->anchorMax.x = sliderProgress->fillAmount;
    ballProgress->rotation = currentProgress * kBallDegreesPerPercent;
}

Routine SplashDirector::BeginLoading() {
    const bool isOldUser = Services::EsUsuarioViejo();
    Services::instance->GetURl();
    ReportFunnelStep(FTUE_STEP_NAME::LogoKolbrix);
    PlayMusic(&SoundBank::splashSound, /*loop=*/false, kSplashVolume);
    while (!Services::instance->loginOk) co_await EndOfFrame();

    // A registered or old user goes straight to the menu; anyone else gets the registration scene
    // first.
    const bool toMenu = Services::instance->registrado || isOldUser;
    const auto load = Service<Scenes>().LoadAdditive(toMenu ? kMenuScene : kRegisterScene);
    // Keeps the loaded scene from opening while the backend is still being consulted. FinishLoad
    // lifts this.
    load->allowActivation = false;

    StartServices();
    co_await ConsultBackend();
    finalProgress = kBackendConsulted;
    // Has to follow ConsultBackend, which fills in the guest id that is reported here.
    IdentifyVisit();

    co_await FinishLoad(load);
    Service<Scenes>().Unload(kSplashScene);
    co_await EnterMenu();
}

Routine SplashDirector::TakeShortcut() {
    Services::instance->GetURl();
    while (!PlayerManager::instance->IsReady()) co_await EndOfFrame();
    StartServices();
    // Only these two scenes lead to the menu. For any other the director's work ends with the
    // services started.
    if (shortcutTo == kMenuScene || shortcutTo == kRegisterScene) {
        co_await EnterMenu();
    } else {
        DestroyNode();
    }
}

// Nothing here suspends, so by the bar's next tick the target is already 30.
void SplashDirector::StartServices() {
    AppServicesManager::instance->Init();
    finalProgress = kAnalyticsStarted;
    PurchaseManager::instance->Initialize();
    finalProgress = kStoreStarted;
    AdsController::instance->Initialize();
    finalProgress = kAdsStarted;
    SetAnalytics(STRING_PARAMS::IDFV, Platform::Get().device.uniqueIdentifier);
}

Routine SplashDirector::ConsultBackend() {
    WebrequestManager& backend = *WebrequestManager::instance;
    // Set before the first request, because the checks further on read it to decide whether to
    // continue.
    backend.QXBOK = true;
    backend.currentLanguageCode = QXBConstants::GetValidLanguageCode(LowerCase(Platform::Get().device.cultureName));
    // Derived from the language code, which must therefore be set first.
    backend.currentCountryCode = QXBConstants::GetValidCountryCode(backend.currentLanguageCode);
    backend.GetAppToken();
    co_await backend.AnswerTo(backend.tokenResponse);

    backend.GetVersionControl();
    while (!backend.versionResponse) co_await NextFrame();
    finalProgress = kVersionChecked;
    if (!backend.QXBOK) co_return;

    SetAnalytics(STRING_PARAMS::language_code, backend.currentLanguageCode);
    backend.GuestId = PrefsHelper::GetString(WebrequestManager::kGuestIdKey, "");
    backend.AVID = PrefsHelper::GetString(WebrequestManager::kInstallIdKey, "");
    // No stored guest id means that this device has yet to be registered.
    if (backend.GuestId.empty()) {
        co_await NewUserProcess();
    } else {
        co_await ExistantUserProcess();
    }
}

void SplashDirector::IdentifyVisit() const {
    WebrequestManager& backend = *WebrequestManager::instance;
    backend.QXBOKAnalytics = backend.QXBOK;
    SetAnalytics(STRING_PARAMS::userId, backend.GuestId);
    // A guest "42" who opened the game at 14:05:09 gets an id that starts with "42_" and ends with
    // "140509".
    SetAnalytics(STRING_PARAMS::sessionId, backend.GuestId + "_" + openDate.Format("yyyyMMddHHmmss"));
    ReportScreenView(SCREENS::Splash);
}

Routine SplashDirector::FinishLoad(std::shared_ptr<SceneLoad> load) {
    // Reaching kReady ends the loop too, since the scene is still held back and is released only
    // below.
    while (!load->isDone && load->progress < SceneLoad::kReady) {
        finalProgress = load->progress * kSceneLoadShare;
        UpdateProgress();
        co_await NextFrame();
    }
    load->allowActivation = true;
    // The wait below needs both the full bar and the opened scene. From 60 per cent the bar alone
    // takes about 0.6 seconds.
    finalProgress = kComplete;
    while (currentProgress < finalProgress || !load->isDone) co_await NextFrame();
}

Routine SplashDirector::EnterMenu() {
    // Only the registration scene waits for a sign-on. Anywhere else a guest plays on.
    while (RegisterManager::instance && RegisterManager::instance->IsWaiting()) co_await EndOfFrame();

    auto& scenes = Service<Scenes>();
    // BeginLoading has already loaded the menu for a known user. After a registration it is loaded
    // here.
    if (!scenes.IsLoaded(kMenuScene)) {
        const auto load = scenes.LoadAdditive(kMenuScene);
        while (!load->isDone) co_await NextFrame();
    }
    // Comes after the menu's load, so that the registration scene stays up until there is
    // something to replace it.
    scenes.Unload(kRegisterScene);
    HandOver();
}

// Needs the menu scene to be loaded, because it reaches into MenuDirector's panels.
void SplashDirector::HandOver() {
    Log("the menu is open");
    AdsBridge::ShowBanner();
    PlayerManager& profile = *PlayerManager::instance;
    profile.CheckRewardsUpdateVersion();
    // That covers a club id that is empty, too short, or not in the roster at all.
    if (profile.HasTeamDescend()) {
        MenuDirector::instance->panelTutorial->ShowTeamSelector();
        profile.SetSelectedPlayer(kCustomPlayerId);
    }
    // Kept last: this removes the director itself, so none of its members may be used afterwards.
    DestroyNode();
}

void SplashDirector::StopError(const std::string& zone) {
    Log("STOPERROR - ZONE: " + zone, LogLevel::Error);
    // Four arguments select the other overload, which does the stopping.
    StopError({}, {}, {}, {});
}

void SplashDirector::StopError(const std::string& /*headerKey*/, const std::string& /*msgKey*/,
                               const std::string& /*buttonKey*/, const Action& /*OnAction*/) {
    continueRoutine = false;
    // Ends the routines only. DoUpdate listens to an event, so the bar still runs up to its last
    // target.
    StopAllRoutines();
}

}  // namespace kolbrix
