/*
 * Takes purchases from the tap to the stored grant and checks that a payment is granted once,
 * whatever interrupts it. Connect registers the grant and the listeners and starts the manager,
 * OpenShop then lets waiting purchases be handed over, and Pay plays both the player and the
 * store. The grant raises the profile's cups and a note of its own, so a half-stored grant shows
 * as a difference between the two. The fixture's switches and counters outlive a Restart, after
 * which Connect has to be called again.
 */
#include "engine/text/Localization.h"
#include "services/ServicesTest.h"
#include "services/account/Services.h"
#include "services/purchases/PurchaseGrants.h"
#include "services/purchases/PurchaseManager.h"

namespace kolbrix {
namespace {

using Reason = PurchaseFailureReason;

class PurchasesTest : public ServicesTest {
protected:
    static constexpr const char* kProduct = "gems_1";

    static PurchaseManager& Manager() { return *PurchaseManager::instance; }
    // Reads what is stored, not the live profile, so a grant that was made but not saved does not
    // count.
    static int TimesGranted() {
        const int saved = JsonView::Parse(Stored().GetString(DataManager::kProfileKey))["cups"].Int().value_or(0);
        EXPECT_EQ(Stored().GetInt("owed"), saved) << "the grant's own note and the profile are stored together";
        return saved;
    }

    void Connect() {
        Service<PurchaseGrants>().Register(kProduct, [this](const PurchaseReceiptInfo&) {
            if (!grantIsWilling) return false;
            Profile().SetCups(Profile().cups() + 1);
            Stored().SetInt("owed", Stored().GetInt("owed") + 1);
            // Runs after both changes, which lets a test break the storage when the grant is made
            // but not yet saved.
            if (duringGrant) duringGrant();
            return true;
        });
        PurchaseManager::OnPurchaseProduct.Add(scene.Get(), [this](const PurchaseReceiptInfo&) { ++announced; });
        PurchaseManager::OnPurchaseProductFailed.Add(
            scene.Get(), [this](const PurchaseReceiptInfo&, Reason reason) { failures.push_back(reason); });
        Services::instance->loginOk = true;
        Manager().Initialize();
        RunFrames(3);
        // The profile may not be saved while this is false; one of the stops below relies on that.
        Profile().tutorialDone = true;
    }

    void OpenShop() {
        Connect();
        Manager().ReadyListeners();
    }

    void Pay() {
        Manager().Purchase(kProduct);
        Outside().store.Buy();
        RunFrames(2);
    }

    static void ExpectSettled(int timesGranted) {
        EXPECT_EQ(TimesGranted(), timesGranted);
        EXPECT_THAT(Outside().store.Unconfirmed(), testing::IsEmpty());
        EXPECT_EQ(Stored().GetString("PENDINGPURCHASES"), R"({"listPendings":[]})");
    }

    bool grantIsWilling = true;
    Action duringGrant;
    int announced = 0;
    std::vector<Reason> failures;
};

TEST_F(PurchasesTest, ThePricesAreWrittenInTheGamesLanguageEvenAfterAChange) {
    OpenShop();
    for (const auto& [code, price] : {std::pair("fr", "0,99 €"), {"pt-PT", "0,99 €"}, {"en-US", "0.99 €"}}) {
        Localization::Get().SetLanguage(code, /*remember=*/false);
        EXPECT_EQ(Manager().GetProductById(kProduct)->localizedPriceString, price) << code;
    }
}

TEST_F(PurchasesTest, EachPaymentIsGrantedOnceEvenAfterADoubleTap) {
    OpenShop();
    EXPECT_EQ(Manager().GetProductById(kProduct)->localizedPriceString, "0.99 €");
    // This tap and the one in Pay both come before the store's first Buy, and another Buy follows
    // with no new purchase asked for; together they may give one grant.
    Manager().Purchase(kProduct);
    Pay();
    Outside().store.Buy();
    RunFor(2);
    ExpectSettled(1);
    Pay();
    ExpectSettled(2);
    EXPECT_EQ(announced, 2);
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(PurchasesTest, AKillAtAnyStepNeitherLosesNorDoublesAPurchase) {
    const std::pair<const char*, Action> stops[] = {
        {"paid, unheard of", [] { Outside().store.paying.outcome = Conduct::Stalls; }},
        {"queued", [] { Manager().areListenersReady = false; }},
        {"put off by its grant", [this] { grantIsWilling = false; }},
        {"the profile may not be saved yet", [] { Profile().tutorialDone = false; }},
        {"nothing can be stored", [] { Stored().FailWrites(true); }},
        {"granted, not stored", [this] { duringGrant = [] { Stored().FailWrites(true); }; }},
        {"stored, not confirmed", [] { Outside().store.confirming.outcome = Conduct::Fails; }},
    };
    int paid = 0;
    OpenShop();
    for (const auto& [name, stopThere] : stops) {
        SCOPED_TRACE(name);
        stopThere();
        Pay();
        // Wherever the stop falls, the payment must still be open at the store, for that is what
        // brings it back after the kill.
        EXPECT_EQ(Outside().store.Unconfirmed().size(), 1U);

        // These two belong to the fixture, which Restart does not renew, so they are put back by
        // hand.
        grantIsWilling = true;
        duringGrant = {};
        // The first start is cut short too, so that the store hands the purchase back twice.
        Restart();
        Connect();
        Restart();
        OpenShop();
        // One more grant per stop, seven in the end. At the last stop the grant was already
        // stored, so the next start may confirm it but not grant it again.
        ExpectSettled(++paid);
    }
}

TEST_F(PurchasesTest, APurchaseThatHadToWaitIsGrantedByItselfAndBuyingAgainCostsNothingMeanwhile) {
    OpenShop();
    grantIsWilling = false;
    Pay();
    Pay();
    EXPECT_EQ(Outside().store.Unconfirmed().size(), 1U);
    EXPECT_EQ(announced, 0);
    grantIsWilling = true;
    RunFor(1.5);
    ExpectSettled(1);
    EXPECT_EQ(announced, 1);
}

TEST_F(PurchasesTest, AGrantThatCouldNotBeStoredIsTakenBackAndMadeAgain) {
    OpenShop();
    duringGrant = [] { Stored().FailWrites(true); };
    Pay();
    EXPECT_EQ(Outside().store.Unconfirmed().size(), 1U);
    // The live profile had gone to 1 and must be back at 0, or the repeated grant would make it 2.
    EXPECT_EQ(Profile().cups(), 0);
    duringGrant = {};
    Stored().FailWrites(false);
    RunFor(1.5);
    EXPECT_EQ(Profile().cups(), 1);
    ExpectSettled(1);
}

TEST_F(PurchasesTest, FailuresSayWhyAndCostNothing) {
    Outside().store.connecting.delay = 1;
    OpenShop();
    // OpenShop runs three frames, far less than the one-second delay, so this purchase meets a
    // store that is not connected and fails as Unknown.
    Pay();
    RunFor(1);
    for (const char* unsold : {"no_such_product", "gems_2"}) Manager().Purchase(unsold);
    Manager().Purchase(kProduct);
    Outside().store.Cancel();
    Outside().store.paying.outcome = Conduct::Fails;
    Pay();
    EXPECT_EQ(TimesGranted(), 0);

    // A lost confirmation has the store answer the next purchase with the old one.
    Outside().store.paying = {};
    Outside().store.confirming.outcome = Conduct::Fails;
    Pay();
    Outside().store.confirming = {};
    Pay();
    ExpectSettled(1);
    EXPECT_THAT(failures,
                testing::ElementsAre(Reason::Unknown, Reason::ProductUnavailable, Reason::ProductUnavailable,
                                     Reason::UserCancelled, Reason::PaymentDeclined, Reason::DuplicateTransaction));
}

TEST_F(PurchasesTest, AFailedConnectionIsRetriedWhileThereIsANetworkAndALateOneStillCounts) {
    std::vector<bool> outcomes;
    PurchaseManager::OnConnectFinishedAction.Add(scene.Get(), [&](bool connected) { outcomes.push_back(connected); });
    Outside().store.connecting.outcome = Conduct::Fails;
    Connect();
    RunFor(6.5);
    Platform::Get().device.isNetworkReachable = false;
    RunFor(9);
    // Three failures fit the 6.5 seconds with a network; retries at that pace through the next 9
    // would have added more.
    EXPECT_EQ(outcomes, std::vector<bool>(3, false));

    Restart();
    Outside().store.connecting.delay = 25;
    Connect();
    RunFor(21);
    // By 21 seconds the manager has given up, yet the store's answer at 25 must still connect it.
    EXPECT_FALSE(Manager().isConnecting || Manager().isConnected);
    RunFor(5);
    EXPECT_TRUE(Manager().isConnected);
}

}  // namespace
}  // namespace kolbrix
