#include <sqlite3.h>

#include "app/App.h"
#include "core/GameManager.h"
#include "core/profile/SaveKeeper.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoreRepair.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "support/ShopTest.h"
#include "support/TestDisk.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMain.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

using testing::IsEmpty;
using testing::Not;

class UnsavedProgressJourneyTest : public ShopTest {
protected:
    static constexpr int kGems = 2000;

    static int Saved(const char* field) {
        return nlohmann::json::parse(Preferences::Get().GetString(DataManager::kProfileKey))[field];
    }

    /// Spends gems on the first pack of gold that they pay for; the profile is saved at once.
    void BuyGold() {
        Tap("itemCoinList/buyButton");
        Tap("BuyCurrencyPanel/buyButton");
        Wait(1);
    }

    /// The gems in the profile that the store's copy holds, read as another program would.
    int CopysGems() const {
        sqlite3* copy = nullptr;
        sqlite3_open((dataFolder.Path() + "/" + kStoreCopyFile).c_str(), &copy);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(copy, "SELECT value FROM preferences WHERE key = 'PLAYERDATA_JSON'", -1, &read, nullptr);
        const bool found = sqlite3_step(read) == SQLITE_ROW;
        const int gems = found ? nlohmann::json::parse(sqlite3_column_text(read, 0))["gems"].get<int>() : -1;
        sqlite3_finalize(read);
        sqlite3_close(copy);
        return gems;
    }

    /// The text of the message on screen, or nothing. Closes it.
    std::string TakeMessage() {
        if (!IsShown("PanelCustomMessage/panel")) return {};
        const std::string text = TextOf("PanelCustomMessage/message");
        Tap("PanelCustomMessage/okButton");
        return text;
    }
};

TEST_F(UnsavedProgressJourneyTest, EachCauseIsToldOnceAndTheProgressIsSavedWhenItIsGone) {
    const struct {
        int resultCode;
        const char* told;  ///< Nothing when that cause has been told before.
        const char* shot;
    } failures[] = {
        {SQLITE_FULL, "SaveFailedFullText", "save-failed-full"},
        {SQLITE_FULL, nullptr, nullptr},
        {SQLITE_IOERR_WRITE, "SaveFailedNotWritableText", "save-failed-not-writable"},
        {SQLITE_CANTOPEN, nullptr, nullptr},
        {SQLITE_CORRUPT, "SaveFailedDamagedText", "save-failed-damaged"},
    };
    LaunchHome([] { Profile().SetGems(kGems); });
    OpenShop("Coins");
    const int savedGold = Saved("gold");
    for (const auto& failure : failures) {
        SCOPED_TRACE(sqlite3_errstr(failure.resultCode));
        Preferences::Get().FailWritesWith(failure.resultCode);
        BuyGold();
        if (failure.shot) Shot(failure.shot);
        EXPECT_EQ(TakeMessage(), failure.told ? Tr(failure.told) : "");
        // The retries fail too, and say nothing more.
        Wait(SaveKeeper::kRetrySeconds * 2);
        EXPECT_EQ(TakeMessage(), "");
    }
    EXPECT_EQ(Saved("gold"), savedGold);

    const int gold = Profile().gold();
    const int gems = Profile().gems();
    ASSERT_GT(gold, savedGold);
    Preferences::Get().FailWritesWith(SQLITE_OK);
    Wait(SaveKeeper::kRetrySeconds + 1);
    LaunchHome();
    EXPECT_EQ(Profile().gold(), gold);
    EXPECT_EQ(Profile().gems(), gems);
}

// One box at a time over home: the notice waits for the pop-up that is up when the save fails.
TEST_F(UnsavedProgressJourneyTest, TheNoticeWaitsForThePopUpOverHome) {
    LaunchHome();
    MenuDirector::instance->panelMenu->panelMain->OpenCorvanaAppsPanel();
    Wait(1);
    Preferences::Get().FailWrites(true);
    EXPECT_FALSE(Profile().dataManager->SaveData());
    Wait(1);
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel"));
    Tap("PanelCorvanaApps/closeButton");
    Wait(1);
    EXPECT_EQ(TakeMessage(), Tr("SaveFailedFullText"));
    Preferences::Get().FailWrites(false);
}

TEST_F(UnsavedProgressJourneyTest, APurchaseOnAFullDiskWaitsUnconfirmedAndArrivesWhenThereIsRoom) {
    LaunchHome();
    OpenShop("Gems");
    Preferences::Get().FailWrites(true);
    Pay("itemGemList/buyButton");
    EXPECT_EQ(TakeMessage(), Tr("PurchasePendingText"));
    EXPECT_EQ(TakeMessage(), Tr("SaveFailedFullText")) << "after the purchase's own message, not in its place";

    Wait(30);
    EXPECT_EQ(Profile().gems(), 100);
    EXPECT_THAT(Store().Unconfirmed(), Not(IsEmpty()));

    Preferences::Get().FailWrites(false);
    Wait(2);
    EXPECT_EQ(Profile().gems(), 180);
    EXPECT_EQ(Saved("gems"), 180);
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    EXPECT_EQ(TakeMessage(), "");
    LaunchHome();
    EXPECT_EQ(Profile().gems(), 180);
}

// The store's file takes a commit's first half and its copy the second: the first alone is a save that is made.
TEST_F(UnsavedProgressJourneyTest, APurchaseTheStoreKeptIsShownAndKeptWhenOnlyTheCopysHalfFails) {
    TestDisk::Install();
    LaunchHome();
    OpenShop("Gems");
    TestDisk::FailLog(kStoreCopyFile, SQLITE_FULL);
    Pay("itemGemList/buyButton");
    EXPECT_EQ(Profile().gems(), 180);
    EXPECT_EQ(TakeMessage(), "") << "nothing is pending, and nothing was lost";
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    Wait(SaveKeeper::kRetrySeconds + 1);
    EXPECT_EQ(Saved("gems"), 180) << "no later save takes the gems back";
    EXPECT_EQ(CopysGems(), 100);

    TestDisk::Heal();
    Pay("itemGemList/buyButton");
    EXPECT_EQ(CopysGems(), 260) << "the copy catches up with the next save";
    LaunchHome();
    EXPECT_EQ(Profile().gems(), 260);
}

// The next try may never come: the player closes the game, or leaves it and the system ends it, within seconds.
TEST_F(UnsavedProgressJourneyTest, WhatAFullDiskHeldBackIsSavedAtOnceWhenThePlayerLeaves) {
    const struct {
        const char* way;
        void (Driver::*leave)();
    } ways[] = {{"closed", &Driver::Quit}, {"sent to the background, then ended", &Driver::Suspend}};
    LaunchHome([] { Profile().SetGems(kGems); });
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        Preferences::Get().FailWrites(true);
        Tap("settingsButton");
        Tap("soundButton");
        const bool isSoundOn = GameManager::instance->isSoundOn;
        EXPECT_EQ(TakeMessage(), Tr("SaveFailedFullText"));
        Tap("PanelSettings/closeButton");
        OpenShop("Coins");
        BuyGold();
        const int gold = Profile().gold();
        const int gems = Profile().gems();
        // Leaving while the disk is still full saves nothing, and tells nothing that was told.
        game->Suspend();
        game->Resume();
        EXPECT_EQ(TakeMessage(), "");
        Preferences::Get().FailWrites(false);
        Wait(1);
        ((*game).*way.leave)();

        LaunchHome();
        EXPECT_EQ(Profile().gold(), gold);
        EXPECT_EQ(Profile().gems(), gems);
        EXPECT_EQ(GameManager::instance->isSoundOn, isSoundOn);
    }
}

// Until the fan account answers, the profile is not loaded and only the settings are in memory to lose.
TEST_F(UnsavedProgressJourneyTest, ASettingThatFailedBeforeTheProfileLoadedIsSavedAtQuit) {
    LaunchHome();
    Kill();
    options.scene = kBootScene;
    Launch();
    Platform::Get().standIns.http.conduct = [](const HttpRequest&) { return Conduct{Conduct::Stalls}; };
    ASSERT_TRUE(WaitFor("labelProgress"));
    Preferences::Get().FailWrites(true);
    GameManager::instance->isMusicOn = false;
    GameManager::instance->ChangeSound();
    Preferences::Get().FailWrites(false);
    ASSERT_FALSE(Profile().IsReady());
    game->Quit();

    options.scene = kSplashScene;
    LaunchHome();
    EXPECT_FALSE(GameManager::instance->isMusicOn);
}

TEST_F(UnsavedProgressJourneyTest, ASettingChangedOnAFullDiskIsSavedWhenThereIsRoom) {
    LaunchHome();
    Preferences::Get().FailWrites(true);
    Tap("settingsButton");
    Tap("musicButton");
    EXPECT_EQ(TakeMessage(), Tr("SaveFailedFullText"));
    Tap("languageButton");
    Preferences::Get().FailWrites(false);
    Wait(SaveKeeper::kRetrySeconds + 1);

    LaunchHome();
    Tap("settingsButton");
    EXPECT_EQ(TextOf("labMusic") + TextOf("labSound") + TextOf("labLanguage"), "OffOnEspañol");
}

}  // namespace
}  // namespace kolbrix
