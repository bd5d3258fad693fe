/*
 * Loads a list of reminders from a JSON asset and schedules or cancels its entries as platform
 * notifications. Awake fills the list and Start then schedules the automatic entries, so the asset
 * must be read first. Calls by index go through Entry, whose null result makes them do nothing.
 */
#include "services/notifications/Notifications.h"

#include "engine/resources/Record.h"
#include "engine/text/Localization.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace kolbrix {

void Notifications::NotificationData::Fields(Record& record) {
    record("id", id);
    record("auto", isAuto);
    record("title", title);
    record("description", description);
    record("hours", hours);
    record("mins", mins);
    record("secs", secs);
}

void Notifications::Fields(Record& record) {
    record("isTranslateId", isTranslateId);
    record("notis", notis);
}

void Notifications::Awake() {
    Record::ReadAsset("data/notifications.json", *this);
}

void Notifications::CreateNoti(int index) {
    constexpr double kSixty = 60;
    if (const NotificationData* entry = Entry(index)) {
        // Hours fold into minutes, then into seconds: 1 h 30 min 15 s gives (1 * 60 + 30) * 60 +
        // 15 = 5415.
        CreateNoti(index, (entry->hours * kSixty + entry->mins) * kSixty + entry->secs);
    }
}

void Notifications::CreateNoti(int index, double delaySeconds) {
    const NotificationData* entry = Entry(index);
    if (!entry) return;
    // Must come before the scheduling below, or it would cancel the new notification under the
    // same id.
    CancelNoti(index);
    MobileNotificationsManager::instance->CreateNotification(entry->id, GetTranslation(entry->title),
                                                             GetTranslation(entry->description), delaySeconds);
}

void Notifications::CancelNoti(int index) {
    if (const NotificationData* entry = Entry(index)) MobileNotificationsManager::CancelNotification(entry->id);
}

void Notifications::CreateAllNotis() {
    for (int index = 0; const NotificationData* entry = Entry(index); ++index) {
        if (entry->isAuto) CreateNoti(index);
    }
}

void Notifications::CancelAllNotis() {
    MobileNotificationsManager::CancelAllNotifications();
}

const Notifications::NotificationData* Notifications::Entry(int index) const {
    return index >= 0 && index < std::ssize(notis) ? &notis[static_cast<std::size_t>(index)] : nullptr;
}

std::string Notifications::GetTranslation(const std::string& key) const {
    return isTranslateId ? Tr(key) : key;
}

void Notifications::Latch(bool& flag) {
    constexpr float kLatchSeconds = 0.5F;
    // The exchange returns the old value, so only the call that raises the flag starts a timer:
    // set at 0 s and again at 0.4 s, it still falls at 0.5 s.
    if (!std::exchange(flag, true)) Invoke(kLatchSeconds, [&flag] { flag = false; });
}

}  // namespace kolbrix
