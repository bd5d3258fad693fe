/*
 * Buys the shop's offers with money or videos, lets them run out, and checks the wallet, the
 * footballer cards, the tabs and what analytics received. Most tests begin with Relaunch(), which
 * makes chest contents predictable, then open the offers screen, pay, and collect the chests that
 * follow. Reported() uses up what it reads, so a check covers the sales since the one before. Time
 * passes by moving the game clock, and a kill is played by relaunching on the stored profile. The
 * last test looks at price texts alone.
 */
#include <fmt/format.h>

#include "core/data/ChestData.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/HandOut.h"
#include "shop/offers/OfferKinds.h"
#include "shop/offers/PanelOffers.h"
#include "support/EngineTest.h"
#include "support/ShopTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names no card, so it stands for the buy button of whichever offer is open.
constexpr const char* kBuy = "PanelOffers/buyButton";
constexpr double kHour = 60 * 60;
/// The second in the rotation of the player's club.
constexpr int kSuvi = 152;

class OffersJourneyTest : public ShopTest {
protected:
    /// Chests then hold one coin each, so that the wallet tells how many were opened.
    void Relaunch(const Action& adjust = {}) {
        LaunchHome([&] {
            for (auto& chest : GameInfo().chestData->chests) {
                // The entry is emptied before the gold is set, so that no other reward it held can
                // disturb the totals.
                chest.stadiums[0] = {};
                chest.stadiums[0].gold = {.hasReward = true, .min = 1, .max = 1};
            }
            // Drawn before `adjust` runs, so a test that sets playerTeamOffer itself has the last
            // word.
            Profile().GenerateTeamOffer(/*withSave=*/false);
            if (adjust) adjust();
        });
    }

    /// `card` is the name of an offer's card, or empty for the one that opens.
    void Open(const std::string& card = {}) {
        Tap("offersButton");
        Wait(2);
        if (!card.empty()) Tap(card + "Button");
    }

    void CollectChests(int count) {
        // The assertion ends this helper at the first chest that does not come, and the check
        // after the loop catches one too many. The count is therefore exact, and 0 means that no
        // chest may be open.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(CollectChest(*game)) << "chest " << i;
        Wait(3);
        EXPECT_FALSE(IsShown("PanelOpenChest"));
    }

    void Skip(double seconds) {
        game->SetClock(DateTime::Now().AddSeconds(seconds));
        Wait(Driver::kFrame);
    }

    Lines Tabs() {
        Lines tabs;
        // The result follows this list, not the order on the screen. The weekend offer is not
        // asked for, as it has no tab.
        for (const std::string kind : {"Express", "Welcome", "Character", "Legendary", "Team"}) {
            if (IsShown("offer" + kind + "Button")) tabs.push_back(kind);
        }
        return tabs;
    }

    /// What analytics has heard of offers since the last call, without the events' names.
    static Lines Reported() {
        Lines reported;
        for (const std::string& line : TakeSales()) {
            const bool isOfOffer = line.starts_with("offer_bought") || line.find("OFFER_") != std::string::npos;
            // Cuts off everything up to the first space, so "offer_bought offer_express" becomes
            // "offer_express". A line without a space stays whole, because npos + 1 is 0.
            if (isOfOffer) reported.push_back(line.substr(line.find(' ') + 1));
        }
        return reported;
    }

    static std::pair<int, int> Wallet() { return {Profile().gold(), Profile().gems()}; }
    static CardPlayer& Card(int idCard) { return *Profile().cardsManager->GetPlayerCard(idCard); }
    // The tokens that sign a footballer are the upgrade cards asked at level 0 for the player's
    // rarity.
    static int UnlockTokens(int idCard) {
        return GameInfo().economySettings->GetUpgradeCards(0, GameInfo().kolbrixData->GetPlayer(idCard)->Rarity());
    }
};

TEST_F(OffersJourneyTest, BuyingTheExpressOfferBringsTheWelcomeOffer) {
    Relaunch();
    Open();
    Shot("offer-express");
    EXPECT_THAT(Tabs(), ElementsAre("Express", "Character", "Legendary", "Team"));
    EXPECT_EQ(TextOf("offerExpress/discountText"), "-80%");
    EXPECT_EQ(TextOf("offerExpress/finalCost"), EuroPrice(1.99));
    // The old price is worked out from the discount: 1.99 / (1 - 0.8) = 9.95.
    EXPECT_EQ(TextOf("offerExpress/oldCost"), EuroPrice(9.95));

    Pay(kBuy);
    CollectChests(2);
    // From 1000 gold and 100 gems: 2000 gold and one coin from each of the two chests make 3002,
    // and 150 gems make 250.
    EXPECT_EQ(Wallet(), std::pair(3002, 250));
    EXPECT_THAT(Reported(), ElementsAre("SoftCurrency 2000 OFFER_offer_express", "HardCurrency 150 OFFER_offer_express",
                                        "Team 1 OFFER_offer_express", "Team 1 OFFER_offer_express", "offer_express"));
    EXPECT_THAT(Tabs(), ElementsAre("Welcome", "Character", "Legendary", "Team"));
    Shot("offer-welcome");

    // The welcome offer has taken the place of the express offer on the open screen, so the same
    // button path now buys it.
    Pay(kBuy);
    CollectChests(2);
    // Goes on from the first purchase: 3002 + 5000 + 2 coins, and 250 + 400 gems.
    EXPECT_EQ(Wallet(), std::pair(8004, 650));
    EXPECT_EQ(Counter("gems"), 650);
    EXPECT_THAT(Reported(),
                ElementsAre("SoftCurrency 5000 OFFER_offer_welcome", "HardCurrency 400 OFFER_offer_welcome",
                            "Legendary 1 OFFER_offer_welcome", "Legendary 1 OFFER_offer_welcome", "offer_welcome"));
    EXPECT_THAT(Tabs(), ElementsAre("Character", "Legendary", "Team"));
}

TEST_F(OffersJourneyTest, AVideoSignsTheStarWithJustTheMissingTokens) {
    Relaunch([] {
        // Index 5 leads to the same star as index 1 does in the registration test, so the index
        // may run past the end of the rotation and wraps round.
        Profile().characterOfferIndex = 5;
        // One token short, so the offer must show x1 and add just that one.
        Card(kSuvi).tokens = UnlockTokens(kSuvi) - 1;
    });
    Open("offerCharacter");
    Wait(1);
    Shot("offer-star");
    EXPECT_EQ(TextOf("offerCharacter/playerName"), "Suvi Okarel");
    EXPECT_EQ(TextOf("offerCharacter/amountPlayer"), "x1");

    Watch(kBuy);
    // The toast about her waits for the club chest that comes with her.
    EXPECT_TRUE(IsShown("PanelOpenChest/chestName"));
    EXPECT_FALSE(IsShown("notificationText"));
    ASSERT_TRUE(CollectChest(*game));
    EXPECT_EQ(TextOf("notificationText"), Tr("Offer_Joined", "#", "Suvi Okarel"));
    Wait(0.5);
    Shot("offer-star-joined");
    Wait(3);
    EXPECT_TRUE(Card(kSuvi).owned);
    EXPECT_EQ(Card(kSuvi).tokens, UnlockTokens(kSuvi));
    EXPECT_EQ(Wallet(), std::pair(1001, 100));
    EXPECT_THAT(Reported(), ElementsAre("Team 1 OFFER_Suvi Okarel", "offer_character"));

    // Long past the offer's time and after a relaunch, no other star may take the place of the one
    // that was signed.
    Skip(100 * kHour);
    Relaunch();
    Open();
    EXPECT_THAT(Tabs(), testing::Not(testing::Contains("Character")));
}

TEST_F(OffersJourneyTest, TheLegendaryOfferNeedsAWholeVideoAndReturnsAtMidnight) {
    Relaunch();
    Open("offerLegendary");
    Wait(1);
    Shot("offer-legendary");
    Tap("offerLegendary/buttonInfo");
    Wait(1);
    Shot("offer-info");
    EXPECT_EQ(TextOf("chestInfo1/chestName"), Tr("Reward_ChestLegendary"));
    Tap("PanelInfoOffer/closeButton");

    Tap(kBuy);
    Tap("AdCard/close");
    // Gives a late reward time to arrive, so that the unchanged wallet shows that a video closed
    // early pays nothing.
    Wait(4);
    EXPECT_EQ(Wallet(), std::pair(1000, 100));

    Watch(kBuy);
    CollectChests(1);
    // 300 gold and the chest's single coin on top of 1000, and 10 gems on top of 100.
    EXPECT_EQ(Wallet(), std::pair(1301, 110));
    EXPECT_THAT(Reported(),
                ElementsAre("SoftCurrency 300 OFFER_offer_legendary", "HardCurrency 10 OFFER_offer_legendary",
                            "Legendary 1 OFFER_offer_legendary", "offer_legendary"));
    EXPECT_FALSE(IsShown("offerLegendaryButton"));

    Tap("PanelOffers/closeButton");
    game->SetClock(DateTime::Now().NextMidnight());
    Open();
    EXPECT_TRUE(IsShown("offerLegendaryButton"));
}

TEST_F(OffersJourneyTest, TheTeamOfferUnlocksItsFootballerAndDrawsAnother) {
    Relaunch([] { Profile().playerTeamOffer = kSuvi; });
    Open("offerTeam");
    Wait(1);
    Shot("offer-team");
    EXPECT_EQ(TextOf("offerTeam/amountGold"), "x10");
    Watch(kBuy);
    EXPECT_TRUE(Card(kSuvi).owned);
    // The label is called amountGold, but the ten it shows arrive as gems; the gold stays at 1000,
    // which also shows that no chest was opened.
    EXPECT_EQ(Wallet(), std::pair(1000, 110));
    EXPECT_THAT(Reported(), ElementsAre("HardCurrency 10 OFFER_TEAM", "offer_team"));

    // The next one comes out of a chest, with cards to spare, before the offer is taken.
    const int next = Profile().playerTeamOffer;
    ASSERT_FALSE(Card(next).owned);
    // Five more than signing takes, so no token is missing and the offer has none to add.
    const int held = UnlockTokens(next) + 5;
    Card(next).AddCards(held, GameInfo().kolbrixData->GetPlayer(next)->Rarity());
    // Closing and opening again lets the card show the new token count.
    Tap("PanelOffers/closeButton");
    Open("offerTeam");
    EXPECT_EQ(TextOf("offerTeam/amountPlayer"), "x0");
    Watch(kBuy);
    // The offer adds no tokens to a footballer who has enough, but still pays its 10 gems.
    EXPECT_EQ(Card(next).tokens, held);
    EXPECT_EQ(Wallet(), std::pair(1000, 120));
}

TEST_F(OffersJourneyTest, AVideoPaysAlthoughTheStoreConnectsWhileItPlays) {
    Launch();
    // Set between the launch and entering home, so that the game comes up without a store and
    // without the express offer.
    Store().connecting.outcome = Conduct::Fails;
    EnterHome(*game, {}, /*withPopUps=*/false);
    Open("offerLegendary");
    Tap(kBuy);
    Store().connecting.outcome = Conduct::Works;
    // The store now connects under the running video, and the express card appears on the screen.
    // The reward must still belong to the legendary offer, for which the video was started.
    PurchaseManager::instance->Initialize();
    Wait(1);
    ASSERT_TRUE(IsShown("AdCard") && IsShown("offerExpress"));
    Wait(3);
    CollectChests(1);
    // This test does not use Relaunch(), so chest contents are not fixed and the report is checked
    // in place of the wallet.
    EXPECT_THAT(Reported(), testing::Contains("offer_legendary").Times(1));
}

TEST_F(OffersJourneyTest, OffersFollowOneAnotherAsTheClockMoves) {
    Relaunch();
    Open();
    // The 10 spare seconds outlast the wait below, so the label still reads 1h 30m and not 1h 29m.
    game->SetClock(Profile().endExpressOffer.AddSeconds(-1.5 * kHour - 10));
    Wait(1);
    const Offer& express = *PanelOffers::instance->offerExpress;
    EXPECT_EQ(TextOf("offerExpress/timeLeftText"), "1h 30m");
    // An hour and a half is a quarter of a six-hour offer.
    EXPECT_NEAR(express.timerImage->fillAmount, 0.25, 0.01);

    // Passes the end of the express offer by about half an hour while the screen stays open.
    Skip(2 * kHour);
    EXPECT_TRUE(IsShown("offerWelcome"));
    EXPECT_THAT(Tabs(), ElementsAre("Welcome", "Character", "Legendary", "Team"));

    Tap("offerCharacterButton");
    EXPECT_EQ(TextOf("offerCharacter/playerName"), "Tavo Brizal");
    Skip(48 * kHour);
    Wait(2);
    EXPECT_EQ(TextOf("offerCharacter/playerName"), "Suvi Okarel");
    // Nearly two whole days are left, which fits a new span counted from the moment the star
    // changed.
    EXPECT_EQ(TextOf("offerCharacter/timeLeftText"), "1d 23h");

    Tap("offerWelcomeButton");
    Skip(24 * kHour);
    EXPECT_THAT(Tabs(), ElementsAre("Character", "Legendary", "Team"));

    // Behind a closed screen too, and by one star however long it has been.
    Tap("PanelOffers/closeButton");
    Wait(1);
    Skip(500 * kHour);
    Open();
    Shot("offer-next-star");
    EXPECT_EQ(TextOf("offerCharacter/playerName"), "Kazu Merrin");
}

TEST_F(OffersJourneyTest, ACardLeftDuringItsPopInComesBackWhole) {
    Relaunch();
    Tap("offersButton");
    Wait(0.5);
    const Offer& express = *PanelOffers::instance->offerExpress;
    // Half a second in, the button has not begun to grow. Leaving now must not freeze it at scale
    // 0, where nobody could see or press it.
    EXPECT_EQ(express.buyButton->GetNode().scale.x, 0);
    Tap("offerTeamButton");
    Tap("offerExpressButton");
    EXPECT_EQ(express.buyButton->GetNode().scale.x, 1);
    EXPECT_EQ(express.containers.back()->scale.x, 1);
}

TEST_F(OffersJourneyTest, ClosesWithItsLastOfferAndThenStaysClosed) {
    // The legendary offer comes back every day, so it is bought on the day of each look.
    const auto legendaryBoughtOn = [](DateTime day) { Profile().nextLegendaryOffer = day.NextMidnight(); };
    Relaunch([&] {
        PlayerManager& profile = Profile();
        // Goes straight to the welcome offer, the only one still open once the lines below have
        // closed the others.
        profile.GenerateWelcomeOffer();
        profile.characterOfferBought = true;
        legendaryBoughtOn(DateTime::Now());
        profile.playerTeamOffer = 0;
    });
    Open();
    EXPECT_THAT(Tabs(), ElementsAre("Welcome"));
    // Has to come before the clock moves; otherwise the legendary offer would return on the way
    // and keep the screen open.
    legendaryBoughtOn(DateTime::Now().AddSeconds(100 * kHour));
    Skip(100 * kHour);
    Open();
    EXPECT_FALSE(IsShown("PanelOffers"));
}

TEST_F(OffersJourneyTest, APurchaseThatDoesNotHappenCostsAndGivesNothing) {
    Relaunch();
    Open();
    // Closes a message if there is one, then expects the offer to be on sale again with the
    // starting wallet untouched.
    const auto expectNothing = [this](const char* what) {
        Wait(2);
        if (CanTap("okButton")) Tap("okButton");
        Wait(2);
        EXPECT_TRUE(CanTap("offerExpress/buyButton")) << what;
        EXPECT_EQ(Wallet(), std::pair(1000, 100)) << what;
    };

    // Both taps go to a point found beforehand, so the second lands even if the first has already
    // covered or disabled the button. One cancel must then be enough.
    const Vec2 button = game->FindTappable(kBuy)->rect.Center();
    game->Tap(button);
    game->Tap(button);
    Tap("StoreSheet/cancel");
    expectNothing("tapped twice, then cancelled");

    Store().paying.outcome = Conduct::Fails;
    Pay(kBuy);
    expectNothing("declined");

    PurchaseManager::instance->isConnected = false;
    Tap(kBuy);
    Wait(0.5);
    EXPECT_EQ(Toast(), Tr("Label_PurchaseFail"));
    expectNothing("the store is down");
    // Covers all three attempts, as nothing has emptied the reports since the start.
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(OffersJourneyTest, AKillAtAnyStepNeitherLosesNorDoublesThePurchase) {
    struct Case {
        const char* killedWhen;
        Action before;
        Action after;
        int chestsLeft;
    };
    // A chest counts as handed out once it starts to open: a kill in the first leaves one to
    // collect, a kill in the last leaves none. When the payment is not heard of or cannot be
    // stored, nothing has been handed out and both are left.
    const Case cases[] = {
        {"paid, unheard of", [] { Store().paying.outcome = Conduct::Stalls; }, {}, 2},
        {"paid, not stored", [] { Preferences::Get().FailWrites(true); }, {}, 2},
        {"granted, unconfirmed", [] { Store().confirming.outcome = Conduct::Fails; }, {}, 1},
        {"in the first chest", {}, {}, 1},
        {"in the last chest", {}, [this] { ASSERT_TRUE(CollectChest(*game)); }, 0},
    };
    for (const Case& step : cases) {
        SCOPED_TRACE(step.killedWhen);
        // The cases share one profile, so the wallet goes back to zero and the express offer is
        // put on sale again before each.
        Relaunch([] {
            Profile().SetGold(0);
            Profile().SetGems(0);
            Profile().expressOfferPassed = false;
            Profile().GenerateDateData();
        });
        Open();
        if (step.before) step.before();
        Pay(kBuy);
        Wait(2);
        if (step.after) step.after();

        // This is the kill; whatever the purchase still owes must come by itself after the start.
        Relaunch();
        CollectChests(step.chestsLeft);
        // Started once more before checking, so that the totals come from what was stored and a
        // second hand-out would show.
        Relaunch();
        // The same for each case: 2000 gold, two chests of one coin, and 150 gems.
        EXPECT_EQ(Wallet(), std::pair(2002, 150));
        EXPECT_TRUE(Profile().expressOfferPassed);
        EXPECT_FALSE(HandOut::IsBusy());
        EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
    }
}

TEST_F(OffersJourneyTest, RegisteringMakesAPresentOfTheStarAndLeavesTheOfferOnSale) {
    Relaunch([] { Profile().characterOfferIndex = 1; });
    MenuDirector::instance->CerrarRegistro();
    Wait(1);
    Shot("offer-present");
    Tap("panelRegalo/collectButton");
    CollectChests(1);
    EXPECT_TRUE(Card(kSuvi).owned);
    // The star is already signed, so the offer has no tokens to add, yet it can still be bought.
    EXPECT_EQ(TextOf("offerCharacter/amountPlayer"), "x0");
    EXPECT_TRUE(CanTap("offerCharacter/buyButton"));
}

TEST_F(OffersJourneyTest, ThePopUpRotationOpensOnItsOwnOffer) {
    // Has to be set before the launch. Nothing is tapped afterwards: the screen must open by
    // itself on the legendary card.
    withPopUps = true;
    Relaunch([] { Profile().popUpTurn = Structs::PopUpTurn::LegendaryOffer; });
    EXPECT_TRUE(WaitFor("offerLegendary/buyButton", 5));
}

TEST_F(OffersJourneyTest, TheWeekendOfferHasNoTabButIsHonoured) {
    Relaunch();
    // Created by hand, since no tab leads to it.
    MenuRoot().Instantiate<OfferWeekend>("offerWeekend").SetActive(true);
    Pay("offerWeekend/buyButton");
    CollectChests(3);
    // Three chests of one coin and 300 gems on top of the starting 1000 and 100.
    EXPECT_EQ(Wallet(), std::pair(1003, 400));
    EXPECT_THAT(Reported(),
                ElementsAre("HardCurrency 300 OFFER_offer_weekend", "Team 1 OFFER_offer_weekend",
                            "Team 1 OFFER_offer_weekend", "Legendary 1 OFFER_offer_weekend", "offer_weekend"));
}

using OfferPriceTest = EngineTest;

TEST_F(OfferPriceTest, PricesTakeTheLanguagesDecimalMarkAndTheFormerPriceKeepsTheStoresCurrencySign) {
    for (const auto& [code, mark] : {std::pair("en-US", "."), {"fr", ","}, {"es-ES", ","}, {"pt-PT", ","}}) {
        // Not remembered, so the change of language is not kept as the player's choice.
        Localization::Get().SetLanguage(code, /*remember=*/false);
        EXPECT_EQ(EuroPrice(4.99), fmt::format("4{}99 €", mark)) << code;
        // The former price is the price divided by one minus the discount: 3.99 / 0.5 = 7.98.
        EXPECT_EQ(OfferDiscounted::FormerPrice({"", 3.99F, EuroPrice(3.99)}, 0.5F), fmt::format("7{}98 €", mark));
    }
    // 1200 / (1 - 0.8) = 6000. The sign is taken from the store's text and put behind the number,
    // without a thousands mark.
    EXPECT_EQ(OfferDiscounted::FormerPrice({"", 1200, "¥1,200"}, 0.8F), "6000¥");
    // A store text without a currency sign gives the bare number, and a whole amount gets no
    // decimals.
    EXPECT_EQ(OfferDiscounted::FormerPrice({"", 2, "2.00"}, 0.5F), "4");
}

}  // namespace
}  // namespace kolbrix
