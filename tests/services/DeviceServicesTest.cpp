/*
 * Checks reminders scheduled with the device, links handed to the system and the services file
 * read at the start. The reminder and link tests make the game's own calls and then read what the
 * simulated device recorded, whereas the file tests run ServiceSettings::Load directly. Those go
 * through tables that pair a bad input with the message it must give, and the fault has to arrive
 * as a FatalError that names the path.
 */
#include <filesystem>

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "services/ServicesTest.h"
#include "services/notifications/MobileNotificationsManager.h"

namespace kolbrix {
namespace {

using testing::HasSubstr;

class DeviceServicesTest : public ServicesTest {
protected:
    static Notifications& Reminders() { return *MobileNotificationsManager::instance->notifications; }
    static const auto& Scheduled() { return Outside().notifications.Scheduled(); }
};

TEST_F(DeviceServicesTest, AReminderIsMovedNotDoubledAndCanBeCancelledAfterARestart) {
    // The managers schedule reminders of their own in the first frame; their number is the
    // baseline for the counts below.
    RunFrames(1);
    const std::size_t automatic = Scheduled().size();
    EXPECT_GT(automatic, 0U);

    Reminders().CreateNoti(Notifications::kDailyGifts, 60);
    Localization::Get().SetLanguage("es-ES");
    // Same id as before, so it takes the first one's place. Changing the language in between shows
    // that the text is renewed along with the time.
    Reminders().CreateNoti(Notifications::kDailyGifts, 9000.6);
    for (const int outside : {-1, 7}) Reminders().CreateNoti(outside, 1);
    ASSERT_EQ(Scheduled().size(), automatic + 1);
    // 9000.6 seconds come out as 9001 whole ones; cutting off the fraction would give 9000.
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
    // The two runs add up to 3 seconds, one past the due time, which leaves room for a second
    // delivery to show.
    RunFor(1.5);
    EXPECT_EQ(received, 1);
}

TEST_F(DeviceServicesTest, OnlyWebStoreAndMailLinksAreOpened) {
    const Texts good{"https://example.com/a;b", "market://details?id=x", "mailto:a@example.com"};
    for (const auto& link : good) OpenLink(link);
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "http://example.com", ""}) OpenLink(link);
    // Comparing the whole list proves the refusals too: an opened file path or plain http address
    // would be an extra entry.
    EXPECT_EQ(Outside().links.opened, good);
}

TEST_F(DeviceServicesTest, AnUnusableServicesFileIsFatalRatherThanHalfAppliedAndSaysWhy) {
    const std::string path = dataFolder.Path() + "/services.json";
    // Three of the four required keys; the cases built on it leave savePassPhrase out, spoil it,
    // or add it and spoil an optional key instead.
    const std::string required = R"("leagueApiHost":"a","leagueStorageHost":"b","fanAccountUrl":"c")";
    // The expected texts begin right after the path. The last input is one byte over 1 MiB and
    // nothing but spaces, so it would fail as JSON too; the message about its size shows that the
    // bound is checked first.
    const std::pair<std::string, std::string> cases[] = {
        {"", " cannot be read as a JSON object"},
        {"[]", " cannot be read as a JSON object"},
        {"{", " cannot be read as a JSON object"},
        {"{" + required + "}", R"( lacks "savePassPhrase")"},
        {"{" + required + R"(,"savePassPhrase":"")" + "}", R"( lacks "savePassPhrase")"},
        {"{" + required + R"(,"savePassPhrase":{"text":"p"}})", R"(: "savePassPhrase" is of type object, not string)"},
        {R"({"leagueApiHost":7})", R"(: "leagueApiHost" is of type number, not string)"},
        {"{" + required + R"(,"savePassPhrase":"p","caFile":true})", R"(: "caFile" is of type boolean, not string)"},
        {"{" + required + R"(,"savePassPhrase":"p","consentIds":"x"})",
         R"(: "consentIds" is of type string, not array)"},
        {"{" + required + R"(,"savePassPhrase":"p","leagueAppUrls":["u",null]})",
         R"(: "leagueAppUrls" has an item that is of type null, not string)"},
        {std::string(1024 * 1024 + 1, ' '), " is larger than 1 MiB"},
    };
    for (const auto& [text, fault] : cases) {
        std::ofstream(path) << text;
        try {
            ServiceSettings::Load(path);
            ADD_FAILURE() << "accepted " << text.substr(0, 80);
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr(path + fault)) << text.substr(0, 80);
            EXPECT_EQ(error.Cause(), FatalCause::BadServicesFile);
            EXPECT_EQ(error.Place(), path);
        }
    }

    // Within the bound, spaces and all, and the lists taken as far as they go.
    std::ofstream(path) << "{" + required + R"(,"savePassPhrase":"p","consentIds":["n"]})"
                        << std::string(1024 * 1000, ' ');
    // The 1,024,000 spaces and the short object together stay below the 1,048,576 bytes of the
    // bound.
    EXPECT_EQ(ServiceSettings::Load(path).consentIds[0], "n");
}

TEST_F(DeviceServicesTest, AServicesNameThatIsNoFileIsRefusedAtOnceForWhatItIs) {
    // Nothing writes to the pipe: reading it would wait for ever.
    const std::string pipe = dataFolder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    // A link is judged by what it points to, so this one must give the pipe's message.
    std::filesystem::create_symlink(pipe, dataFolder.Path() + "/link");
    // /dev/zero has no end, so like the pipe it must be refused for its kind, before it is read.
    const std::pair<std::string, std::string> cases[] = {
        {dataFolder.Path() + "/none.json", " is missing"},
        {dataFolder.Path() + "/none/services.json", " is missing"},
        {pipe, " is a pipe, not a regular file"},
        {dataFolder.Path() + "/link", " is a pipe, not a regular file"},
        {dataFolder.Path(), " is a folder, not a regular file"},
        {"/dev/zero", " is a device, not a regular file"},
    };
    for (const auto& [path, fault] : cases) {
        try {
            ServiceSettings::Load(path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const FatalError& error) {
            EXPECT_EQ(error.what(), path + fault);
            EXPECT_EQ(error.Cause(), FatalCause::BadServicesFile);
            EXPECT_EQ(error.Place(), path);
        }
    }
}

}  // namespace
}  // namespace kolbrix
