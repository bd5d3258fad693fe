#pragma once

#include "engine/base/DateTime.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "services/notifications/Notifications.h"

namespace kolbrix {

/// Schedules one of the reminders of `Notifications` for a local time. In a scene without them it does nothing.
inline void RemindAt(int index, DateTime when) {
    if (!MobileNotificationsManager::instance) return;
    MobileNotificationsManager::instance->notifications->CreateNoti(index, when - DateTime::Now());
}

}  // namespace kolbrix
