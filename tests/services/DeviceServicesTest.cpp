#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "services/ServicesTest.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace kolbrix {
namespace {

class DeviceServicesTest : public ServicesTest {
protected:
    static Notifications& Reminders() { return *MobileNotificationsManager::instance->notifications; }
    static const auto& Scheduled() { return Outside().notifications.Scheduled(); }
};

TEST_F(DeviceServicesTest, AReminderIsMovedNotDoubledAndCanBeCancelledAfterARestart) {
    RunFrames(1);
    const std::size_t automatic = Scheduled().size();
    EXPECT_GT(automatic, 0U);

    Reminders().CreateNoti(Notifications::kDailyGifts, 60);
    Localization::Get().SetLanguage("es-ES");
    Reminders().CreateNoti(Notifications::kDailyGifts, 9000.6);
    for (const int outside : {-1, 7}) Reminders().CreateNoti(outside, 1);
    ASSERT_EQ(Scheduled().size(), automatic + 1);
    EXPECT_EQ(Scheduled().back().notification.fireTime - DateTime::Now(), 9001);
    EXPECT_EQ(Scheduled().back().notification.title, "Nuevos regalos diarios");

    Restart();
    RunFrames(1);
    EXPECT_EQ(Scheduled().size(), automatic + 1);
    Reminders().CancelNoti(Notifications::kDailyGifts);
    EXPECT_EQ(Scheduled().size(), automatic);
}

TEST_F(DeviceServicesTest, AReminderThatFallsDueDuringPlayIsReceivedOnce) {
    int received = 0;
    Outside().notifications.received.Add(scene.Get(), [&received](int) { ++received; });
    Reminders().CreateNoti(Notifications::kFreeChest, 2);
    RunFor(1.5);
    EXPECT_EQ(received, 0);
    RunFor(1.5);
    EXPECT_EQ(received, 1);
}

TEST_F(DeviceServicesTest, OnlyWebStoreAndMailLinksAreOpened) {
    const Texts good{"https://example.com/a;b", "market://details?id=x", "mailto:a@example.com"};
    for (const auto& link : good) OpenLink(link);
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "http://example.com", ""}) OpenLink(link);
    EXPECT_EQ(Outside().links.opened, good);
}

TEST_F(DeviceServicesTest, AnUnusableServicesFileIsFatalRatherThanHalfApplied) {
    const std::string path = dataFolder.Path() + "/services.json";
    EXPECT_THROW(ServiceSettings::Load(path), FatalError);
    for (const char* text : {"[]", "{", R"({"leagueApiHost":"a","leagueStorageHost":"b","fanAccountUrl":"c"})"}) {
        std::ofstream(path) << text;
        EXPECT_THROW(ServiceSettings::Load(path), FatalError) << text;
    }
}

}  // namespace
}  // namespace kolbrix
