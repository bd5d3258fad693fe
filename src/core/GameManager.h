#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

class SkeletonAnimation;
struct Skin;

/// The application's settings and first-run set-up. It lives until the app ends, so it also hosts the routines that
/// must go on while their screen is hidden: `GameManager::instance->StartRoutine(…)`.
class GameManager : public Singleton<GameManager> {
public:
    /// Both are set on the first run only; afterwards the remembered language stands.
    std::string currentLanguage;
    std::string currentLanguageCode;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isPaused = false;
    bool hasShowChangeNameCorvanaPopUp = false;
    /// The last step of the first-time funnel that was reported; 0 on the very first run.
    int ftueStep = 0;

    void LoadData();
    /// Stores both switches and applies them to what is playing.
    void ChangeSound();
    /// Stores both switches, and a chosen language that could not be stored; also after a failed write, so that the
    /// disk catches up with them.
    void SaveSettings() const;
    void ActiveLanguage();
    /// The code of the language that a first run sets: the one that was set down, else the device's.
    static std::string FirstRunLanguageCode();
    /// The code of the language that a device of this culture, such as "ca-ES", plays in.
    static std::string DeviceLanguageCode(const std::string& culture);
    void UpdateGameStepInfo() const;
    /// Stores that the privacy notice was shown. The field keeps its value until the next start.
    static void UpdateChangeNameShown();
    void DoPause();
    void OnAppPause(bool pause);

    /// Lays the skeleton's skin of that name, if it has one, over `combined`. An `Animator` is a skeleton too.
    static void AddSkin(const SkeletonAnimation& skeleton, std::string_view skinName, Skin& combined);

protected:
    void Awake() override;

private:
    void RunForTheFirstTime();
};

}  // namespace kolbrix
