#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/Notifications.h"

namespace kolbrix {

/// Talks to the device's notification service, and remembers over restarts which of its
/// notifications is which of ours. It lasts the whole run. Game code goes through `notifications`.
class MobileNotificationsManager : public Singleton<MobileNotificationsManager> {
public:
    /// Adds the list of reminders to the same node.
    void Build() { notifications = GetNode().Add<Notifications>(); }

    void CreateChannel(const std::string& channelId);
    /// Does not cancel an earlier notification of the same id.
    void CreateNotification(const std::string& id, const std::string& title, const std::string& message,
                            double delaySeconds) const;
    static void CancelNotification(const std::string& id);
    static void CancelAllNotifications();

    Handle<Notifications> notifications;
    std::string currentChannel = "mainChannel";
    std::string smallIcon = "smallicon";
    std::string largeIcon = "largeicon";

private:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace kolbrix
