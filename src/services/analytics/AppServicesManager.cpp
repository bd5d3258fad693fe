/*
 * Brings the app-services analytics up and offers a direct way to send events. Init starts a
 * routine that waits for the platform's dependency check; if it passes, collection is switched on,
 * OnInit is raised and the ready flag is set. SendEvent does not look at that flag.
 */
#include "services/analytics/AppServicesManager.h"

#include <fmt/format.h>

#include "core/util/VossbergUtils.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "services/analytics/SinkSupport.h"

namespace kolbrix {
namespace {

void Send(const std::string& name, const EventParams& params) {
    DropOnFailure("APP SERVICES ", [&] { Platform::Get().appServices.Report(name, params); });
}

}  // namespace

void AppServicesManager::OnEnable() {
    Listen(Service<Scenes>().sceneLoaded, &AppServicesManager::OnSceneLoaded);
}

void AppServicesManager::Init() {
    VossbergUtils::Log("Init checking dependencies...");
    CheckDependencies([this] {
        InitAnalytics();
        OnInit.Cast();
        VossbergUtils::Log("###Checked dependencies");
        isInited = true;
    });
}

void AppServicesManager::CheckDependencies(Action onAvailable) {
    // The bool parameter selects the overload below; a lambda without it would call this one
    // again.
    CheckDependencies([this, onAvailable = std::move(onAvailable)](bool available) {
        if (available) {
            onAvailable();
        } else {
            // isInited stays false on this path, so AnalyticsAppServicesManager goes on dropping
            // its events.
            failDependencies = true;
        }
    });
}

void AppServicesManager::CheckDependencies(std::function<void(bool)> onChecked) {
    StartRoutine(TryCheckDependencies(std::move(onChecked)));
}

// Takes the callback by value, because the coroutine lives on across frames after its caller has
// returned and a reference would dangle.
Routine AppServicesManager::TryCheckDependencies(std::function<void(bool)> onChecked) {
    const auto task = Platform::Get().appServices.CheckAndFixDependencies();
    while (!task->isCompleted) co_await NextFrame();
    // Even a check that is finished at once waits for the end of the frame before the callback.
    co_await EndOfFrame();
    onChecked(task->isAvailable);
}

void AppServicesManager::InitAnalytics() {
    Platform::Get().appServices.SetCollectionEnabled(true);
}

void AppServicesManager::OnSceneLoaded(const std::string& scene) {
    if (autoSendOnChangeScene) SendEvent(scenePrefix + scene);
}

void AppServicesManager::SendEvent(const std::string& name) {
    Send(name, {});
}

void AppServicesManager::SendEvent(const std::string& name, const std::string& parameter, const EventValue& value) {
    Send(name, {{parameter, value}});
}

void AppServicesManager::SendEvent(const std::string& name, const EventParams& values) {
    EventParams texts;
    for (const auto& [key, value] : values) {
        // Text for whichever type is held: the int 5 becomes "5".
        texts.emplace_back(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    Send(name, texts);
}

void AppServicesManager::SetUserProperty(const std::string& name, const std::string& value) {
    Platform::Get().appServices.SetUserProperty(name, value);
}

}  // namespace kolbrix
