/*
 * Gives the analytics sinks their shared groundwork: a guard around sending, readers for stored
 * values, the backend gate and the present time in two text forms.
 */
#include "services/analytics/SinkSupport.h"

#include "core/util/VossbergUtils.h"
#include "engine/base/DateTime.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/backend/WebrequestManager.h"

namespace kolbrix {

void DropOnFailure(std::string_view failureTag, const Action& send) {
    try {
        send();
    } catch (const std::exception& failure) {
        // Nothing is put between the tag and the message, so the tag must bring its own separator.
        VossbergUtils::LogError(std::string(failureTag) + failure.what() + "-" + typeid(failure).name());
    }
}

const std::string& StoredText(STRING_PARAMS key) {
    return PersistentDataObject::instance->GetString(key);
}

std::string StoredEventSequence() {
    return std::to_string(PersistentDataObject::instance->GetInt(INT_PARAMS::eventSequence));
}

bool PassesBackendGate(const std::string& eventName) {
    // Reads the start-up's copy and not QXBOK, so a request that fails later does not close the
    // gate.
    const bool isOpen = WebrequestManager::instance->QXBOKAnalytics;
    if (!isOpen) VossbergUtils::Log("Dropped " + eventName + ": the league backend is not available");
    return isOpen;
}

std::string UtcTicks() {
    constexpr std::int64_t kTicksPerMillisecond = 10'000;
    // One second is 1,000 milliseconds, hence 10,000,000 ticks.
    const std::int64_t milliseconds = DateTime::UtcNow().UnixMilliseconds() - DateTime().UnixMilliseconds();
    return std::to_string(milliseconds * kTicksPerMillisecond);
}

std::string UtcEventTime() {
    return DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fff0000Z");
}

}  // namespace kolbrix
