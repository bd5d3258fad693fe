#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace kolbrix {

/// Starts the app-services analytics, once, during start-up. It lasts the whole run. Its own
/// `SendEvent` calls bypass the gates of AnalyticsAppServicesManager.
class AppServicesManager : public Singleton<AppServicesManager> {
public:
    /// Raised once, when the service is ready.
    static inline Event<> OnInit;

    /// True once the dependency check has passed and collection is on.
    static bool IsInited() { return instance && instance->isInited; }

    /// Begins the dependency check and returns. A check that fails is not tried again.
    void Init();
    void CheckDependencies(Action onAvailable);
    /// This form leaves `failDependencies` alone.
    void CheckDependencies(std::function<void(bool available)> onChecked);

    static void SendEvent(const std::string& name);
    /// One parameter, which keeps its type.
    static void SendEvent(const std::string& name, const std::string& parameter, const EventValue& value);
    /// Every value is sent as text.
    static void SendEvent(const std::string& name, const EventParams& values);
    static void SetUserProperty(const std::string& name, const std::string& value);

    bool autoCheckDependencies = false;
    bool autoSendOnChangeScene = false;
    bool failDependencies = false;
    std::string scenePrefix = "Scene - ";

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;

    Routine TryCheckDependencies(std::function<void(bool)> onChecked);
    static void InitAnalytics();
    void OnSceneLoaded(const std::string& scene);

    bool isInited = false;
};

}  // namespace kolbrix
