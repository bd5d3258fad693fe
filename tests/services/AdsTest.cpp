/*
 * Plays rewarded videos and interstitials against simulated ad networks and checks when a reward
 * is paid, when the blocking overlay goes away and which events are reported. A test sets how
 * loading and showing behave, asks for an ad and lets time run. Two counts are kept apart:
 * counter.amount for rewards earned and paid for those that reached the screen that asked.
 */
#include "services/ServicesTest.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsController.h"
#include "services/ads/DemoAdsListener.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/UpdateManifest.h"

namespace kolbrix {
namespace {

class AdsTest : public ServicesTest {
protected:
    AdsTest() {
        AdsController::instance->Initialize();
        RunFrames(3);
        // Drops the events of the start, so that States returns those of the test alone.
        Take(Outside().gameEvents);
    }

    void AskForVideo() {
        WatchRewardedVideo(screen, "GIFTS", [this] { ++paid; });
    }
    static void LoadWith(Conduct conduct) {
        Outside().mediation.loading = [conduct](const std::string&) { return conduct; };
    }
    static bool IsBlocked() { return AdsBridge::instance->panelIsEnabled; }
    static Texts States() { return TakeGameEventTexts("ad_state"); }

    Component& screen = scene->AddChild("Screen").Add<Component>();
    DemoAdsListener& counter = scene->AddChild("Counter").Add<DemoAdsListener>();
    int paid = 0;
};

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    EXPECT_TRUE(Outside().mediation.IsBannerShown());
    AskForVideo();
    RunFor(2.5);
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(paid, 0);
    RunFor(2);
    EXPECT_EQ(paid, 1);

    AskForVideo();
    RunFor(1);
    // Closed after one second, the second video earns nothing. The four seconds that follow would
    // have been enough for a full one.
    Outside().houseAd.Close();
    RunFor(4);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(counter.amount, 1);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(States(), (Texts{"1", "-1"}));
}

TEST_F(AdsTest, ARewardThatIsNoLongerOnesOwnIsCountedButNotPaid) {
    // Three videos are watched to the end while the asking screen loses its claim: another panel
    // becomes current, the screen is inactive, or it is destroyed. All three are counted and none
    // is paid.
    AskForVideo();
    AdsBridge::currentPanel = counter.Id();
    RunFor(4);
    AskForVideo();
    screen.SetActive(false);
    RunFor(4);
    screen.SetActive(true);
    AskForVideo();
    screen.DestroyNode();
    RunFor(4);
    EXPECT_EQ(counter.amount, 3);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, TheOverlayComesDownHoweverAnAdGoesWrong) {
    const struct {
        const char* name;
        Conduct loading;
        Conduct showing;
        double downAfter;
        Texts states;
    } cases[] = {
        {"no fill", {Conduct::Fails}, {}, 0.2, {"0", "0"}},
        {"stalls", {Conduct::Stalls}, {}, 10.2, {}},
        {"loads too late", {Conduct::Works, 6}, {}, 10.2, {}},
        {"cannot be shown", {}, {Conduct::Fails}, 10.2, {}},
    };
    // A load that fails is known at once, so the overlay is gone within 0.2 seconds. The other
    // rows wait for the limit of ten seconds, even the ad that arrives after six. Both conducts
    // are set anew for every row, so nothing carries over.
    for (const auto& [name, loading, showing, downAfter, states] : cases) {
        SCOPED_TRACE(name);
        LoadWith(loading);
        Outside().mediation.showing = showing;
        AskForVideo();
        EXPECT_TRUE(IsBlocked());
        RunFor(downAfter);
        EXPECT_FALSE(IsBlocked());
        EXPECT_EQ(States(), states);
    }
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, TheSecondNetworkGoesFirstAndPaysEvenIfTheMediationFails) {
    Outside().secondNetwork.loading = {};
    PreloadRewardedVideo();
    RunFrames(1);
    LoadWith({Conduct::Fails});
    AskForVideo();
    EXPECT_TRUE(Outside().houseAd.IsPlaying());
    RunFor(4);
    EXPECT_EQ(paid, 1);
    // The two failures come from the mediation; the 1 is the video of the second network, which
    // was loaded beforehand.
    EXPECT_EQ(States(), (Texts{"0", "0", "1"}));
}

TEST_F(AdsTest, AnInterstitialCountsAsPlayingUntilShortlyAfterItCloses) {
    ShowInterstitialAd(screen, "GAMEOVER");
    RunUntil([] { return !IsBlocked(); });
    // The overlay is already down here, yet the ad still counts as playing for a little over half
    // a second at most.
    EXPECT_TRUE(AdsController::instance->adIsPlaying());
    RunFor(0.6);
    EXPECT_FALSE(AdsController::instance->adIsPlaying());
    EXPECT_EQ(TakeGameEventTexts("ad_type"), Texts{"INTERSTITIAL"});
    EXPECT_EQ(counter.amount, 0);
}

TEST_F(AdsTest, TheManifestToolWritesTheAppIdAndRepairsAHandEditedManifest) {
    // The path is shared by the whole program, so it is put back at the end. The checks in between
    // use EXPECT, which lets a failing test reach that line.
    const std::string usualPath = std::exchange(UpdateManifest::manifestPath, dataFolder.Path() + "/manifest.xml");
    UpdateManifest::EditManifest();
    EXPECT_FALSE(std::filesystem::exists(UpdateManifest::manifestPath));

    UpdateManifest::SaveFile("[AD_APP_ID] and [AD_APP_ID]");
    // The second run finds no placeholder left and must leave the text as it is.
    for (int run = 0; run < 2; ++run) UpdateManifest::EditManifest();
    EXPECT_EQ(UpdateManifest::ReadFile(), "kolbrix-android and kolbrix-android");

    UpdateManifest::SaveFile("edited by hand");
    UpdateManifest::EditManifest();
    EXPECT_THAT(UpdateManifest::ReadFile(), testing::HasSubstr(R"(android:value="kolbrix-android")"));
    UpdateManifest::manifestPath = usualPath;
}

}  // namespace
}  // namespace kolbrix
