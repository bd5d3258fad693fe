#pragma once

#include "platform/NotificationCenter.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {

/// A stored schedule that shows nothing. What fell due while the game was closed counts as delivered.
class StandInNotifications final : public NotificationCenter {
public:
    struct Entry {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    StandInNotifications(const std::string& folder, DateTime now);

    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;

    void DeliverDue(DateTime now);
    const std::vector<Entry>& Scheduled() const { return scheduled_; }

    std::vector<NotificationChannel> channels;
    /// Schedules nothing, as when the player has turned notifications off.
    bool refuses = false;

private:
    void Save() const;

    StateFile file_;
    std::vector<Entry> scheduled_;
    int lastId_ = 0;
};

}  // namespace kolbrix
