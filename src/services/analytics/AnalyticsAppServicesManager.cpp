/*
 * Turns the stored analytics parameters into app-services events. Both public calls end in
 * RecordEvent, which asks the backend gate, then whether the service has started, and only then
 * reads the values. An event stopped at either point is dropped, not queued, so it is not sent
 * later.
 */
#include "services/analytics/AnalyticsAppServicesManager.h"

#include "core/util/VossbergUtils.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/AppServicesManager.h"
#include "services/analytics/SinkSupport.h"
#include "services/backend/QXBConstants.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {
namespace {

using enum STRING_PARAMS;

enum class Keys { Defaults, InteractionAndDefaults };

void AddDefaultParams(EventParams& params) {
    const std::string& guestId = WebrequestManager::instance->GuestId;
    // This service is never told who the fan is.
    params.emplace_back("userType", std::string("Guest"));
    params.emplace_back("guestId", guestId);
    // The guest id serves as the user id too, and the registered id below is sent empty rather
    // than left out.
    params.emplace_back("userId", guestId);
    params.emplace_back("registeredUserId", std::string());
    params.emplace_back("sessionId", StoredText(sessionId));
    params.emplace_back("clientId", QXBConstants::GetClientId());
    params.emplace_back("appVersion", Platform::Get().device.appVersion);
    params.emplace_back("ticks", UtcTicks());
    params.emplace_back("eventTime", UtcEventTime());
    params.emplace_back("eventSequence", StoredEventSequence());
    params.emplace_back("language", StoredText(language_code));
    // All three levels go out, empty ones included, each under its enum entry's own name.
    for (const STRING_PARAMS key : {hierarchy1, hierarchy2, hierarchy3}) {
        params.emplace_back(NameOf(key), StoredText(key));
    }
    params.emplace_back("screenName", StoredText(screen_name));
}

void AddEventsParams(EventParams& params) {
    params.emplace_back("eventCategory", StoredText(category));
    params.emplace_back("eventAction", StoredText(action));
    params.emplace_back("eventLabel", StoredText(label));
}

// The parameters are built inside DropOnFailure as well, so a value that cannot be read is handled
// like a report that fails.
void RecordEvent(const std::string& name, Keys keys) {
    DropOnFailure("APP SERVICES ", [&] {
        if (!PassesBackendGate(name)) return;
        if (!AppServicesManager::IsInited()) {
            VossbergUtils::Log("Dropped " + name + ": the app services have not started");
            return;
        }
        EventParams params;
        // Only interactions carry category, action and label; a screen view would otherwise repeat
        // those of the last interaction.
        if (keys == Keys::InteractionAndDefaults) AddEventsParams(params);
        AddDefaultParams(params);
        VossbergUtils::Log("APP SERVICES: " + name);
        Platform::Get().appServices.Report(name, params);
    });
}

}  // namespace

void AnalyticsAppServicesManager::ScreenView() {
    RecordEvent("view", Keys::Defaults);
}

void AnalyticsAppServicesManager::Interaction() {
    RecordEvent("interaction", Keys::InteractionAndDefaults);
}

}  // namespace kolbrix
