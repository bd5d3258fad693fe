#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Record;

/// The game's reminders, from data/notifications.json, addressed by their place in the list. It is
/// reached as `MobileNotificationsManager::instance->notifications`. An entry has at most one
/// notification pending: scheduling it again moves it. An index outside the list does nothing.
class Notifications : public Component {
public:
    struct NotificationData {
        std::string id;       ///< Also the preference that holds the platform's id.
        bool isAuto = false;  ///< Scheduled at every launch.
        std::string title;
        std::string description;
        int hours = 0;
        int mins = 0;
        int secs = 0;

        void Fields(Record& record);
    };

    static constexpr int kFreeChest = 4;
    static constexpr int kGoalsChest = 5;
    static constexpr int kDailyGifts = 6;

    /// With the entry's own delay.
    void CreateNoti(int index);
    void CreateNoti(int index, double delaySeconds);
    void CancelNoti(int index);
    void CreateAllNotis();
    static void CancelAllNotis();

    /// Two latches that fall back half a second after they are set. Setting one that is set does nothing.
    bool runReturn() const { return runReturnR; }
    bool runExit() const { return runExitR; }
    void SetRunReturn() { Latch(runReturnR); }
    void SetRunExit() { Latch(runExitR); }

    void Fields(Record& record);

    std::vector<NotificationData> notis;
    /// Titles and descriptions are text keys, translated when a notification is scheduled.
    bool isTranslateId = false;

private:
    void Awake() override;
    void Start() override { CreateAllNotis(); }

    const NotificationData* Entry(int index) const;
    std::string GetTranslation(const std::string& key) const;
    void Latch(bool& flag);

    bool runReturnR = false;
    bool runExitR = false;
};

}  // namespace kolbrix
