/*
 * Loads the saved settings at start-up, applies them to the sound and writes them back when they
 * change. Awake reads the funnel step first; a step of 0 marks a first run, which picks a language
 * and reports the opening before the settings load. After that the class reacts to the sound event
 * and to the app's return from the background.
 */
#include "core/GameManager.h"

#include <array>

#include "core/EventsManager.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundManager.h"
#include "core/util/PrefsHelper.h"
#include "engine/Engine.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Report.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {
namespace {

constexpr int kTargetFrameRate = 30;
// Saved values are found by these names, so renaming a key makes a player's stored value
// unreachable.
constexpr std::string_view kSoundKey = "SOUND_ACTIVE";
constexpr std::string_view kMusicKey = "MUSIC_ACTIVE";
constexpr std::string_view kFunnelStepKey = "FTUE_STEP";
constexpr std::string_view kNoticeShownKey = "HASSHOWN_CHANGENAME";
constexpr std::string_view kLanguageKey = "CURRENT_LANGUAGE";

struct SystemLanguage {
    std::string_view isoCode;
    std::string_view name;
    std::string_view gameCode;
};

// Kept out of the table as the fallback. A device set to English lands here too, simply because no
// row matches.
constexpr SystemLanguage kEnglish{"en", "English", "en-US"};
constexpr std::array<SystemLanguage, 7> kSystemLanguages{{
    {"es", "Spanish", "es-ES"},
    {"ca", "Catalan", "es-ES"},
    {"eu", "Basque", "es-ES"},
    {"pt", "Portuguese", "pt-PT"},
    {"fr", "French", "fr"},
    {"it", "Italian", "it"},
    {"de", "German", "de"},
}};

const SystemLanguage& DeviceLanguage(const std::string& culture = Platform::Get().device.cultureName) {
    const auto* found =
        std::ranges::find(kSystemLanguages, culture.substr(0, culture.find('-')), &SystemLanguage::isoCode);
    return found == kSystemLanguages.end() ? kEnglish : *found;
}

}  // namespace

void GameManager::Awake() {
    if (!KeepFirst()) return;
    PersistentDataObject::instance->InitParameters();
    ftueStep = PrefsHelper::GetInt(kFunnelStepKey);
    hasShowChangeNameCorvanaPopUp = PrefsHelper::GetBool(kNoticeShownKey);
    // Until a step other than 0 has been saved by UpdateGameStepInfo, each launch counts as the
    // first.
    if (ftueStep == 0) RunForTheFirstTime();
    LoadData();
    Engine::Get().appPause.Add(this, &GameManager::OnAppPause);
}

void GameManager::RunForTheFirstTime() {
    ActiveLanguage();
    Localization::Get().SetLanguage(currentLanguageCode);
    AnalyticsManager::instance->FirstOpen();
    AnalyticsManager::instance->TutorialBegin();
    ReportFunnelStep(FTUE_STEP_NAME::InitialLoad);
}

void GameManager::ActiveLanguage() {
    currentLanguage = DeviceLanguage().name;
    currentLanguageCode = FirstRunLanguageCode();
}

std::string GameManager::FirstRunLanguageCode() {
    // A language that was already saved wins over the device's.
    return PrefsHelper::GetString(kLanguageKey, DeviceLanguage().gameCode);
}

std::string GameManager::DeviceLanguageCode(const std::string& culture) {
    return std::string(DeviceLanguage(culture).gameCode);
}

void GameManager::LoadData() {
    // Must come before the Add below, or it would remove this object's own listener.
    EventsManager::ClearAllEvents();
    Engine::Get().targetFrameRate = kTargetFrameRate;
    EventsManager::OnChangeSound.Add(this, &GameManager::ChangeSound);
    isSoundOn = PrefsHelper::GetBool(kSoundKey, true);
    isMusicOn = PrefsHelper::GetBool(kMusicKey, true);
    // Both flags have to be read by now, because ChangeSound begins by saving them and would
    // otherwise overwrite the stored choice.
    ChangeSound();
}

void GameManager::ChangeSound() {
    SaveSettings();
    SoundManager& sound = *SoundManager::instance;
    // Music is silenced through its volume, separately from the overall volume that isSoundOn
    // controls.
    sound.SetMusicVolume(SoundBank::instance->menuMusic, isMusicOn ? kMenuMusicVolume : 0);
    sound.SetMusicVolume(SoundBank::instance->gameMusic, isMusicOn ? kGameMusicVolume : 0);
    sound.SetVolumeAll(isSoundOn ? 1 : 0);
}

void GameManager::SaveSettings() const {
    PrefsHelper::SetBool(kSoundKey, isSoundOn);
    PrefsHelper::SetBool(kMusicKey, isMusicOn);
    Localization::Get().RememberIfUnsaved();
}

void GameManager::UpdateGameStepInfo() const {
    PrefsHelper::SetInt(kFunnelStepKey, ftueStep);
}

void GameManager::UpdateChangeNameShown() {
    PrefsHelper::SetBool(kNoticeShownKey, true);
}

void GameManager::AddSkin(const SkeletonAnimation& skeleton, std::string_view skinName, Skin& combined) {
    skeleton.AddSkin(skinName, combined);
}

void GameManager::DoPause() {
    // A toggle: a second call resumes the game, so callers must not use it to make sure that it is
    // paused.
    isPaused = !isPaused;
    Time::SetScale(isPaused ? 0 : 1);
}

void GameManager::OnAppPause(bool pause) {
    if (pause) return;
    // Coming back from a full-screen ad is no new visit.
    WebrequestManager& backend = *WebrequestManager::instance;
    // Without a guest id there is no registered guest to report a visit for.
    if (!backend.GuestId.empty() && !AdsController::instance->adIsPlaying()) StartRoutine(backend.SendTelemetry());
}

}  // namespace kolbrix
