#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace kolbrix {

struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = kHighImportance;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  ///< Local.
};

/// The device's local notifications. Only MobileNotificationsManager talks to it. Nothing here
/// reports a failure.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id by which to cancel it, which stays valid over a restart. 0 names nothing.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    /// A notification, named by its id, fell due while the game was running.
    Event<int> received;
};

}  // namespace kolbrix
