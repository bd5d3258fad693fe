/*
 * Sends the league's telemetry events, with parameter names of its own but much the same stored
 * data as the app-services sink. The public calls end in RecordEvent, which has a single gate, the
 * backend's, so an event can go out here while the other sink still drops it because its service
 * has not started.
 */
#include "services/analytics/AnalyticsTelemetryManager.h"

#include "core/util/VossbergUtils.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/account/Services.h"
#include "services/analytics/SinkSupport.h"
#include "services/backend/QXBConstants.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {
namespace {

using enum STRING_PARAMS;

enum class Keys { Defaults, DefaultsAndInteraction };

void AddDefaultParams(EventParams& params) {
    const Services& account = *Services::instance;
    const std::string& guestId = WebrequestManager::instance->GuestId;
    params.emplace_back("Vuk.UserType", std::string(account.registrado ? "Registered" : "Guest"));
    params.emplace_back("Vuk.GuestId", guestId);
    // The user id stays the guest id even for a registered fan, whose own id goes into the next
    // parameter.
    params.emplace_back("Vuk.UserId", guestId);
    params.emplace_back("Vuk.RegisteredUserId", account.fanID);
    params.emplace_back("Vuk.SessionId", StoredText(sessionId));
    params.emplace_back("Vuk.ClientId", QXBConstants::GetClientId());
    params.emplace_back("Vuk.AppVersion", Platform::Get().device.appVersion);
    params.emplace_back("Vuk.Ticks", UtcTicks());
    params.emplace_back("Vuk.EventTime", UtcEventTime());
    // Matches the number the app-services sink sends, because SendToBothSinks raises it only after
    // both calls.
    params.emplace_back("Vuk.EventSequence", StoredEventSequence());
    params.emplace_back("Vuk.Language", StoredText(language_code));
    params.emplace_back("Vuk.ScreenName", StoredText(screen_name));
}

void AddEventsParams(EventParams& params) {
    // Category and label are fixed here, so the label of a shop purchase reaches only the
    // app-services sink.
    params.emplace_back("Vuk.Category", std::string("Interaccion"));
    params.emplace_back("Vuk.Action", StoredText(action));
    params.emplace_back("Vuk.Label", std::string());
    constexpr std::pair<const char*, STRING_PARAMS> kLevels[] = {
        {"Vuk.Hierarchy1", hierarchy1}, {"Vuk.Hierarchy2", hierarchy2}, {"Vuk.Hierarchy3", hierarchy3}};
    for (const auto& [name, key] : kLevels) {
        // Empty levels are left out. A purchase in section "Cofres" stores the levels "Tienda",
        // "Cofres" and "", so Vuk.Hierarchy3 is not sent.
        if (!StoredText(key).empty()) params.emplace_back(name, StoredText(key));
    }
}

void RecordEvent(const std::string& name, Keys keys) {
    DropOnFailure("TELEMETRY ", [&] {
        if (!PassesBackendGate(name)) return;
        EventParams params;
        AddDefaultParams(params);
        // Screen views carry no hierarchy, just the screen name among the defaults.
        if (keys == Keys::DefaultsAndInteraction) AddEventsParams(params);
        VossbergUtils::Log("TELEMETRY: " + name);
        Platform::Get().telemetry.Report(name, params);
    });
}

}  // namespace

void AnalyticsTelemetryManager::ScreenView() {
    RecordEvent("Vuk.Apps.Android.ScreenView", Keys::Defaults);
}

void AnalyticsTelemetryManager::Interaction() {
    RecordEvent("Vuk.Apps.Android.Interaction", Keys::DefaultsAndInteraction);
}

void AnalyticsTelemetryManager::RegistrationEvent() {
    // Takes the action and hierarchy as they stand in the store, so they must be written
    // beforehand.
    RecordEvent("registrationEvent", Keys::DefaultsAndInteraction);
}

void AnalyticsTelemetryManager::EndRegistrationEvent() {
    RecordEvent("End registration", Keys::DefaultsAndInteraction);
}

}  // namespace kolbrix
