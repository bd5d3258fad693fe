/*
 * Schedules and cancels device notifications under the game's own ids. The platform's number for
 * each is saved in the preferences under that id, which lets a later run cancel it. A channel is
 * created on waking, before anything is sent to it.
 */
#include "services/notifications/MobileNotificationsManager.h"

#include <cmath>

#include "core/util/PrefsHelper.h"
#include "core/util/VossbergUtils.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

namespace kolbrix {
namespace {

NotificationCenter& Center() {
    return Platform::Get().notifications;
}

}  // namespace

void MobileNotificationsManager::Awake() {
    if (ClaimInstance()) CreateChannel(currentChannel);
}

void MobileNotificationsManager::OnEnable() {
    // A player who is in the game needs no reminder.
    Listen(Center().received, [](int platformId) { Center().Cancel(platformId); });
}

void MobileNotificationsManager::CreateChannel(const std::string& channelId) {
    Center().RegisterChannel(
        {channelId, "Default Channel", "Generic notifications", NotificationChannel::kHighImportance});
    // Later notifications go to the channel created last.
    currentChannel = channelId;
}

void MobileNotificationsManager::CreateNotification(const std::string& id, const std::string& title,
                                                    const std::string& message, double delaySeconds) const {
    VossbergUtils::Log("NOTIFICATION: " + id);
    VossbergUtils::Log("TITLE: " + title);
    VossbergUtils::Log("MSG: " + message);
    // Rounds to whole seconds; in the default rounding mode halves go to the even number, so 2.5
    // becomes 2.
    const DateTime fireTime = DateTime::Now().AddSeconds(std::nearbyint(delaySeconds));
    // Reusing an id overwrites the saved number, after which the earlier notification can no
    // longer be cancelled by id.
    PrefsHelper::SetInt(id, Center().Send({title, message, smallIcon, largeIcon, fireTime}, currentChannel));
}

void MobileNotificationsManager::CancelNotification(const std::string& id) {
    Center().Cancel(PrefsHelper::GetInt(id));
}

void MobileNotificationsManager::CancelAllNotifications() {
    Center().CancelAll();
}

}  // namespace kolbrix
