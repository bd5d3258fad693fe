/*
 * Keeps the schedule in memory and rewrites the whole state file when it changes. Send adds an
 * entry, Cancel removes it, and DeliverDue removes those whose time has come and announces their
 * ids through `received`. The constructor reads back the keys that Save writes, so the two must
 * change together.
 */
#include "platform/standins/StandInNotifications.h"

#include <nlohmann/json.hpp>

namespace kolbrix {

StandInNotifications::StandInNotifications(const std::string& folder, DateTime now)
    : file_(folder + "/notifications.json") {
    const JsonView state = file_.Read();
    // Numbering goes on from the stored id: if 1 and 2 were sent and cancelled, the next after a
    // restart is still 3.
    lastId_ = state["lastId"].Int().value_or(0);
    for (const JsonView& entry : state["scheduled"].Items()) {
        const DateTime fireTime = DateTime::Parse(entry["fireTime"].Text(), kIsoDateTime).value_or(DateTime());
        // Dropped from memory only; the file keeps the entry until the next Save.
        if (fireTime <= now) continue;
        const LocalNotification notification{entry["title"].Text(), entry["text"].Text(), entry["smallIcon"].Text(),
                                             entry["largeIcon"].Text(), fireTime};
        scheduled_.push_back({entry["id"].Int().value_or(0), entry["channel"].Text(), notification});
    }
}

int StandInNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    // 0 can stand for a refusal because ids are incremented before use and so start at 1.
    if (refuses) return 0;
    scheduled_.push_back({++lastId_, channelId, notification});
    Save();
    return lastId_;
}

void StandInNotifications::Cancel(int id) {
    if (std::erase_if(scheduled_, [id](const Entry& entry) { return entry.id == id; }) > 0) Save();
}

void StandInNotifications::CancelAll() {
    scheduled_.clear();
    Save();
}

void StandInNotifications::DeliverDue(DateTime now) {
    // Ids are gathered first because Cancel erases from scheduled_, which would invalidate a loop
    // over it. Cancelling before the cast means that receivers find the entry already gone.
    std::vector<int> due;
    for (const Entry& entry : scheduled_) {
        if (entry.notification.fireTime <= now) due.push_back(entry.id);
    }
    for (const int id : due) {
        Cancel(id);
        received.Cast(id);
    }
}

void StandInNotifications::Save() const {
    auto entries = nlohmann::ordered_json::array();
    for (const auto& [id, channelId, notification] : scheduled_) {
        entries.push_back({{"id", id},
                           {"channel", channelId},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"smallIcon", notification.smallIcon},
                           {"largeIcon", notification.largeIcon},
                           {"fireTime", notification.fireTime.Format(kIsoDateTime)}});
    }
    file_.Write({{"lastId", lastId_}, {"scheduled", entries}});
}

}  // namespace kolbrix
