// A returning player whose save is damaged while the game is closed comes back with all of it, and is told.
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "core/profile/DataManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "support/HomeTest.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {
namespace {

// One way of spoiling the store on disk. The name ends up both in the test's name and in the
// screenshot's file name, so it must be unique and hold only characters that googletest accepts in
// a test name, letters and digits.
struct Damage {
    const char* name;
    std::function<void(const std::string& store)> apply;
};

// Replaces bytes in the middle of an existing file. Opening for both reading and writing keeps the
// rest of the contents, but it also means that the file must already exist, or nothing is written.
// An offset of 4096 with a count of 300 changes bytes 4096 to 4395.
void Overwrite(const std::string& store, std::streamoff offset, int count) {
    std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    // Seeded from the offset, so each run writes the same bytes and a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(offset));
    for (int i = 0; i < count; ++i) file.put(static_cast<char>(random()));
}

// What used to stop the game from starting, start it as a new player, or leave every save failing.
const Damage kDamages[] = {
    {"Text", [](const std::string& store) { std::ofstream(store, std::ios::trunc) << "my notes\n"; }},
    {"FirstTablePage", [](const std::string& store) { Overwrite(store, 4096, 300); }},
    {"LaterPage", [](const std::string& store) { Overwrite(store, 5 * 4096, 500); }},
};

class DamagedSaveTest : public HomeTest, public testing::WithParamInterface<Damage> {
protected:
    // These are the amounts that the first launch of the test sets; change both together.
    void ExpectProgress() {
        EXPECT_EQ(Counter("gold"), 1180);
        EXPECT_EQ(Counter("gems"), 80);
        EXPECT_EQ(Counter("cups"), 40);
    }
};

TEST_P(DamagedSaveTest, TheSaveIsRestoredFromItsCopyAndThePlayerIsToldOnce) {
    LaunchHome([] {
        Profile().SetGold(1180);
        Profile().SetGems(80);
        Profile().SetCups(40);
    });
    Kill();
    // Read before the next launch, because the notice has to name the time of the save and not
    // that of the restart.
    const DateTime lastSave = *options.engine.wallClock;
    GetParam().apply(dataFolder.Path() + "/preferences.db");

    LaunchHome();
    ExpectProgress();
    ASSERT_TRUE(IsShown("PanelCustomMessage/panel"));
    EXPECT_EQ(TextOf("PanelCustomMessage/message"),
              Tr("SaveRestoredText", "#", lastSave.Format(Tr("SaveRestoredDate"))));
    Shot(std::string("restored-save-") + GetParam().name);
    Tap("PanelCustomMessage/okButton");
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel"));

    // The amount differs from the restored 1180, so the last launch can only show 1200 if the new
    // save was written and read back.
    Profile().SetGold(1200);
    EXPECT_TRUE(Profile().dataManager->SaveData()) << "the rebuilt store takes saves";
    LaunchHome();
    EXPECT_EQ(Counter("gold"), 1200);
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel")) << "told once";
}

class RestoredSaveNoticeTest : public HomeTest {
protected:
    RestoredSaveNoticeTest() { withPopUps = true; }
};

// Started again the same day, the league's apps are due too; and a message from before the home screen is still up.
TEST_F(RestoredSaveNoticeTest, TheNoticeWaitsForTheBoxThatIsUpAndHoldsTheHomePopUpsBack) {
    LaunchHome();
    Kill();
    const DateTime lastSave = *options.engine.wallClock;
    kDamages[0].apply(dataFolder.Path() + "/preferences.db");
    LaunchHome([] { PanelCustomMessage::ShowMsg(Tr("NewPrivacyText"), Tr("NewPrivacyTitle"), Tr("Button_Accept")); });
    Wait(3);
    // Gathers the boxes in the order of this list, so that one ElementsAre checks both that the
    // expected box is up and that the other three are not.
    const auto boxesUp = [this] {
        std::vector<std::string> up;
        for (const char* box : {"PanelCustomMessage/panel", "PanelCorvanaApps", "panelRegistro", "PanelOffers"}) {
            if (IsShown(box)) up.emplace_back(box);
        }
        return up;
    };
    EXPECT_THAT(boxesUp(), testing::ElementsAre("PanelCustomMessage/panel"));
    EXPECT_EQ(TextOf("PanelCustomMessage/message"), Tr("NewPrivacyText"));
    Tap("PanelCustomMessage/okButton");
    Wait(1);
    EXPECT_THAT(boxesUp(), testing::ElementsAre("PanelCorvanaApps"));
    Tap("PanelCorvanaApps/closeButton");
    Wait(1);
    Shot("restored-save-alone");
    EXPECT_THAT(boxesUp(), testing::ElementsAre("PanelCustomMessage/panel"));
    EXPECT_EQ(TextOf("PanelCustomMessage/message"),
              Tr("SaveRestoredText", "#", lastSave.Format(Tr("SaveRestoredDate"))));
    Tap("PanelCustomMessage/okButton");
    Wait(1);
    EXPECT_THAT(boxesUp(), testing::ElementsAre("panelRegistro"));
}

// The third argument names each case after its damage instead of its index.
INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace kolbrix
