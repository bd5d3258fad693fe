#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;
struct SceneLoad;

/// Runs the start-up, once a launch: the services, the league's token, the version gate, the guest's onboarding, and
/// the menu's load behind a progress bar. It outlives the splash scene and destroys itself once the menu has taken
/// over. Every wait ends by itself, except those for the player's answer to an update prompt or the registration scene.
class SplashDirector : public Singleton<SplashDirector> {
public:
    /// Makes the splash screen in `scene`.
    void Build(Node& scene);

    void DoUpdate();
    void UpdateProgress();
    Routine BeginLoading();

    Routine NewUserProcess();
    Routine ExistantUserProcess();
    Routine PrivacyPolicyProcess();

    /// Both abandon the start-up where it stands.
    void StopError(const std::string& zone);
    void StopError(const std::string& headerKey, const std::string& msgKey, const std::string& buttonKey,
                   const Action& OnAction);

    /// Set before the first frame when the game was asked to open in that scene. There is then no splash screen, and
    /// the league's backend is left alone.
    std::string shortcutTo;

    Handle<Text> labelProgress;
    Handle<Image> sliderProgress;
    /// Rolls along with the end of the bar.
    Handle<Node> ballProgress;
    /// Per cent: what is shown, and what that moves towards. A lower target leaves the bar standing.
    float currentProgress = 0;
    float finalProgress = 0;
    DateTime openDate;
    bool continueRoutine = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    Routine TakeShortcut();
    void StartServices();
    Routine ConsultBackend();
    void IdentifyVisit() const;
    Routine FinishLoad(std::shared_ptr<SceneLoad> load);
    Routine EnterMenu();
    void HandOver();
};

}  // namespace kolbrix
