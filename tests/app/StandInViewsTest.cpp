#include "core/GameManager.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/ads/RewardedVideo.h"
#include "services/purchases/PurchaseGrants.h"
#include "services/purchases/PurchaseManager.h"
#include "support/GameTest.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {
namespace {

class StandInViewsTest : public GameTest {
protected:
    // ASSERT_TRUE cannot be used in a constructor, so a banner that never comes is recorded as a
    // failure and the test body still runs.
    StandInViewsTest() {
        Launch();
        EXPECT_TRUE(WaitFor("Banner"));
    }
};

TEST_F(StandInViewsTest, AVideoCanBeLeftEarlyOrWatchedThroughTheOverlay) {
    int paid = 0;
    Shot("banner");
    WatchRewardedVideo(*GameManager::instance, "GIFTS", [&paid] { ++paid; });
    Wait(1.3);
    Shot("ad-card");
    Tap("AdCard/close");
    // Waits as long as the full viewing below, so a reward paid in spite of the close would be
    // counted.
    Wait(4);
    EXPECT_EQ(paid, 0);

    WatchRewardedVideo(*GameManager::instance, "GIFTS", [&paid] { ++paid; });
    Wait(4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(IsShown("AdCard"));
    EXPECT_FALSE(IsShown("ShowPanelManager/panel"));
}

TEST_F(StandInViewsTest, TheStoreSheetShowsEveryProductAndBuysOrCancels) {
    PurchaseManager& purchases = *PurchaseManager::instance;
    for (const auto& row : purchases.purchaseStore.listProducts) {
        EXPECT_TRUE(Service<PurchaseGrants>().Has(row.productId)) << row.productId << " could never be bought";
        Service<PurchaseGrants>().Register(row.productId, [](const PurchaseReceiptInfo&) { return false; });
        purchases.Purchase(row.productId);
        ASSERT_TRUE(WaitFor("StoreSheet/price"));
        EXPECT_EQ(TextOf("StoreSheet/price"), purchases.GetProductById(row.productId)->localizedPriceString);
        Shot("store-" + row.productId);
        Tap("StoreSheet/cancel");
        Tap("PanelCustomMessage/okButton");
    }
    EXPECT_THAT(Platform::Get().standIns.store.Unconfirmed(), testing::IsEmpty());

    // This one is paid but cannot be granted yet, which must not leave the player behind the overlay.
    ShowPanelManager::Show(true);
    // The handler registered in the loop answers false, so this purchase stays unconfirmed, while
    // the cancelled ones left nothing there.
    purchases.Purchase("gems_1");
    Tap("StoreSheet/buy");
    Tap("PanelCustomMessage/okButton");
    EXPECT_EQ(Platform::Get().standIns.store.Unconfirmed().size(), 1U);
    EXPECT_FALSE(IsShown("ShowPanelManager/panel"));
}

TEST_F(StandInViewsTest, TheSignOnSheetReturnsADeepLinkOnlyOnSigningIn) {
    Platform& platform = Platform::Get();
    std::vector<std::string> links;
    platform.attribution.Start({}, [&links](const std::string& data) { links.push_back(data); });
    for (const char* button : {"SignOnSheet/cancel", "SignOnSheet/signIn"}) {
        platform.signOnTab.Show("https://example.com/sign-on");
        Wait(0.2);
        Shot("sign-on");
        Tap(button);
        Wait(0.2);
        EXPECT_FALSE(IsShown("SignOnSheet"));
    }
    // Exactly one link after two rounds means that cancelling sent none. The pattern ends with a
    // quotation mark, so the link has to close a quoted string.
    EXPECT_THAT(links, testing::ElementsAre(testing::ContainsRegex(R"(\?access_token=\w+&refresh_token=\w+")")));
}

}  // namespace
}  // namespace kolbrix
