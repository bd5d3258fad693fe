/*
 * Plays the shop as a customer would, by tapping through its screens, and then compares the
 * wallet, the saved profile, the counters and the sales lines with what the taps should have
 * caused. Many tests begin with Enter, which sets a known wallet, opens a page and discards the
 * sales lines logged so far. They then tap, watch or pay, collect the chests that open, and judge
 * the result with ExpectWallet and TakeSales. TakeSales hands over what has gathered since its
 * last call, so its place in a test decides what is judged. The later tests upset the store, the
 * disk or the process in mid purchase.
 */
#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/Content.h"
#include "core/data/GameSettings.h"
#include "core/profile/ChestManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/PersistentDataObject.h"
#include "shop/accessories/AccesoryPack.h"
#include "shop/accessories/AccesoryPreview.h"
#include "shop/offers/HandOut.h"
#include "shop/packs/ChestPack.h"
#include "shop/store/PanelShop.h"
#include "shop/store/ShopData.h"
#include "support/ShopTest.h"

namespace kolbrix {
namespace {

using Structs::ChestRewardType;
using Structs::ChestType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShopJourneyTest : public ShopTest {
protected:
    // The adjustment runs after the gems are set, so it sees the final wallet and may still change
    // it. Gold is not set here; the tests count on a start of 1000. The last call drops the lines
    // that opening the shop logs by itself, such as option_ad, so a later IsEmpty or ElementsAre
    // sees the test's own actions only.
    void Enter(const std::string& page, int gems = 100, const Action& adjust = {}) {
        LaunchHome([&] {
            Profile().SetGems(gems);
            if (adjust) adjust();
        });
        OpenShop(page);
        TakeSales();
    }

    // Compares three copies of the wallet: the profile in memory, the JSON stored in the
    // preferences and the counters on screen. The first two must be right at the moment of the
    // call, so a purchase that is credited but not yet saved fails here. Only the counters get
    // time, up to 5 seconds, to reach the new amounts.
    void ExpectWallet(int gold, int gems) {
        EXPECT_EQ(Profile().gold(), gold);
        EXPECT_EQ(Profile().gems(), gems);
        const auto saved = nlohmann::json::parse(Preferences::Get().GetString(DataManager::kProfileKey));
        EXPECT_EQ(saved["gold"], gold);
        EXPECT_EQ(saved["gems"], gems);
        EXPECT_TRUE(game->WaitUntil([&] { return Counter("gold") == gold && Counter("gems") == gems; }, 5));
    }

    /// What the league's sinks were last told.
    static std::string LastInteraction() {
        const PersistentDataObject& store = *PersistentDataObject::instance;
        return store.GetString(STRING_PARAMS::action) + " " + store.GetString(STRING_PARAMS::label);
    }

    // Adds up the lines of one type, since a chest may list the same type more than once; 0 means
    // that it held none. The rewards are those of the chest opened last, so read them before
    // another one opens.
    static int InLastChest(ChestRewardType type) {
        int total = 0;
        for (const auto& line : ChestManager::instance->currentRewards) {
            if (line.rewardType == type) total += line.amountReward;
        }
        return total;
    }

    // The pause before each look gives the next chest of a series time to appear; without it the
    // loop could stop between two chests. A chest that cannot be collected ends the loop and is
    // not counted, so a wrong count also reveals a chest that got stuck.
    int CollectAllChests() {
        int chests = 0;
        for (Wait(0.3); IsShown("PanelOpenChest") && CollectChest(*game); Wait(0.3)) ++chests;
        return chests;
    }

    // Finds the page by its highlight, the mark whose colour is not fully transparent, and insists
    // that exactly one is lit. With none lit the result is the number of marks, which is no valid
    // page.
    static int MarkedPage() {
        const auto& marks = PanelShop::instance->leftButtonImages;
        const auto isLit = [](const Handle<Image>& mark) { return mark->color.a > 0; };
        EXPECT_EQ(std::ranges::count_if(marks, isLit), 1);
        return static_cast<int>(std::ranges::find_if(marks, isLit) - marks.begin());
    }

    /// A chest that a video paid for: the player's wallet grows by what it held, and only the chest reports it.
    void ExpectVideoChest(ChestType kind, int gold, int gems) {
        // The amounts passed in are those from before the video, and the chest's own contents are
        // added to them. The wallet is checked before the sales lines are taken.
        ExpectWallet(gold + InLastChest(ChestRewardType::Gold), gems + InLastChest(ChestRewardType::Gems));
        const Lines sales = TakeSales();
        EXPECT_THAT(sales, Contains(fmt::format("earn_virtual_currency SoftCurrency {} CHEST_{}",
                                                InLastChest(ChestRewardType::Gold), NameOf(kind)))
                               .Times(1));
        EXPECT_THAT(sales, testing::Each(testing::Not(HasSubstr("spend_virtual_currency")))) << NameOf(kind);
    }

    // Goes one second past the moment, so that a comparison with either "at" or "after" has come
    // true, and then lets frames run for the shop to notice the new time.
    void SkipTo(DateTime moment) {
        game->SetClock(moment.AddSeconds(1));
        Wait(0.5);
    }
};

TEST_F(ShopJourneyTest, TheHighlightFollowsThePageAndEachVisitStartsAtTheChests) {
    LaunchHome();
    TakeSales();
    int page = 0;
    // The names stand in the order of the page marks, so the counter runs from 0 for Chests to 5
    // for Packs.
    for (const char* name : {"Chests", "PowerUps", "Accessories", "Coins", "Gems", "Packs"}) {
        OpenShop(name);
        EXPECT_EQ(MarkedPage(), page++);
        Shot(std::string("shop-") + name);
    }
    // Six pages were opened, yet each free offer may be reported only once for the whole visit.
    EXPECT_THAT(TakeSales(), ElementsAre("option_ad FREECHEST", "option_ad FREEACCESORY"));

    const Rect view = game->FindAll("horizontalScroll").front().rect;
    // The loop above ended on page 5. Dragging to the right by 40% of the view's width goes back
    // one page, so the two swipes must light 4 and then 3.
    for (const int swipedTo : {4, 3}) {
        game->Drag(view.Center(), view.Center() + Vec2(view.Size().x * 0.4F, 0));
        Wait(1);
        EXPECT_EQ(MarkedPage(), swipedTo);
    }
    Tap("PanelShop/closeButton");
    // The shop was left on page 3; opening it again must return to page 0 and not to the page last
    // seen.
    Tap("shopButton");
    Wait(1);
    EXPECT_EQ(MarkedPage(), 0);
    EXPECT_TRUE(CanTap("itemChestList/videoButton"));
}

TEST_F(ShopJourneyTest, EachChestIsSoldOnceForADoubleTapDownToTheLastGem) {
    // The gems are the sum of the four prices, 670, so the last purchase must succeed with exactly
    // its price in hand and leave 0. With the video chests used up, the cards offer their buy
    // buttons.
    Enter("Chests", 40 + 80 + 150 + 400, UseUpVideoChests);
    Shot("shop-chests-for-gems");
    int card = 0;
    for (const ChestType kind : {ChestType::PowerUp, ChestType::Players, ChestType::Team, ChestType::Legendary}) {
        const int cost = GameInfo().chestData->Get(kind, 0).price_shop;
        const int gold = Profile().gold();
        const int gems = Profile().gems();
        Tap("itemChestList/buyButton", card++);
        Wait(0.5);
        Shot("shop-buy-chest-" + NameOf(kind));
        // The position is kept because the first tap may close the dialog, and the button could
        // not be looked up again for the second. Both taps land on the same spot, and the checks
        // below allow one chest, one price and one sales line.
        const Vec2 buy = game->FindTappable("BuyChestPanel/buyButton")->rect.Center();
        game->Tap(buy);
        game->Tap(buy);
        EXPECT_EQ(LastInteraction(), "Confirmar_Compra " + NameOf(kind));
        EXPECT_EQ(CollectAllChests(), 1);
        // Only the chest's gold is added. The gems must fall by the exact price, so gems found in
        // a bought chest would fail the test too.
        ExpectWallet(gold + InLastChest(ChestRewardType::Gold), gems - cost);
        EXPECT_THAT(
            TakeSales(),
            Contains(fmt::format("spend_virtual_currency HardCurrency {} BUYCHEST_{}", cost, NameOf(kind))).Times(1));
    }
    EXPECT_EQ(ChestManager::instance->currentTeamId, Profile().shopTeamChest);
    EXPECT_EQ(Profile().gems(), 0);
}

TEST_F(ShopJourneyTest, TooFewGemsCostNothingAndLeaveTheDialogOpen) {
    Enter("Chests", 5, UseUpVideoChests);
    // The controls are parts of a dialog that the toast must leave uncovered as well; only the
    // power-up dialog names one, its stepper.
    const struct {
        std::string page, cards, dialog;
        std::vector<std::string> controls;
    } cases[] = {{"Chests", "itemChestList", "BuyChestPanel", {}},
                 {"PowerUps", "itemPowerUpList", "BuyPowerUpPanel", {"content/stepper"}},
                 {"Accessories", "itemAccesoryList", "BuyAccesoryPanel", {}},
                 {"Coins", "itemCoinList", "BuyCurrencyPanel", {}}};
    for (const auto& [page, cards, dialog, controls] : cases) {
        OpenShop(page);
        Tap(cards + "/buyButton", 1);
        Tap(dialog + "/buyButton");
        Wait(0.5);
        EXPECT_EQ(Toast(), Tr("Label_NotEnoughGems")) << page;
        EXPECT_TRUE(IsToastClearOfDialog(dialog, controls)) << page;
        Shot("shop-too-few-" + page);
        Tap(dialog + "/closeButton");
        // Keeps the toasts of two pages apart, so that the next round does not read the one from
        // this round.
        Wait(2);
    }
    // Checked once after all four pages, so a charge or a sales line from any of the attempts
    // shows up here.
    ExpectWallet(1000, 5);
    EXPECT_THAT(TakeSales(), IsEmpty());
}

TEST_F(ShopJourneyTest, VideoChestsComeBackAfterFourHoursAndAtMidnight) {
    Enter("Chests");
    Watch("itemChestList/videoButton");
    EXPECT_EQ(CollectAllChests(), 1);
    ExpectVideoChest(ChestType::Free, 1000, 100);
    EXPECT_EQ(TextOf("itemChestList/videosLeftText"), "0/1");
    // The free chest keeps its video button while it is waiting, and a tap on it only brings up
    // the waiting message.
    Tap("itemChestList/videoButton");
    Wait(0.5);
    EXPECT_EQ(Toast(), Tr("Label_WaitTime"));

    // The four others; a new player's team chest needs one video only.
    for (const ChestType kind : {ChestType::PowerUp, ChestType::Players, ChestType::Team, ChestType::Legendary}) {
        const int gold = Profile().gold();
        const int gems = Profile().gems();
        // The index stays at 1 while the kinds change: the free chest's button remains at 0, and a
        // chest that has been taken gives up its own, so the next kind moves into its place.
        Watch("itemChestList/videoButton", 1);
        EXPECT_EQ(CollectAllChests(), 1);
        ExpectVideoChest(kind, gold, gems);
    }
    Shot("shop-chests-taken");
    // A fresh launch shows that the used-up state was saved and not merely kept by the open shop.
    // Only the free chest still shows a number of videos.
    LaunchHome();
    OpenShop("Chests");
    EXPECT_TRUE(IsShown("lockerObject"));
    EXPECT_EQ(game->FindAll("itemChestList/videosLeftText").size(), 1U);

    SkipTo(Profile().nextFreeChestReload);
    EXPECT_EQ(TextOf("itemChestList/videosLeftText"), "1/1");
    SkipTo(Profile().nextTeamChest);
    // Once the team chest's time has come, no card asks for gems any more; all are back to videos.
    EXPECT_FALSE(CanTap("itemChestList/buyButton"));
    // Now the team chest needs its full number of videos. Each one before the last must open
    // nothing, and the last opens a single chest. Index 3 is the team chest, after the free,
    // power-up and players chests.
    for (int video = 1; video <= PlayerManager::kTeamChestVideos; ++video) {
        Watch("itemChestList/videoButton", 3);
        EXPECT_EQ(CollectAllChests(), video == PlayerManager::kTeamChestVideos ? 1 : 0);
    }
}

TEST_F(ShopJourneyTest, TheClubChestsCountdownThrobsInTheLeaguesRedInItsLastHour) {
    Enter("Chests");
    const Text& label = *PanelShop::instance->GetNode().GetInChildren<TeamChestPack>()->timeLeftText;
    // SkipTo adds a second, so 1799 seconds are left on the countdown, well inside its last hour.
    SkipTo(Profile().nextTeamChestReload.AddSeconds(-1800));
    const Color red = GameInfo().gameSettings->colorSettings.redColor;
    // Over a whole beat it goes from white to the league's red, and never beyond.
    Color reddest = kWhite;
    // Samples each frame and keeps the lowest green and blue seen. White starts both at 1, so
    // lower means redder. The comparison below works both ways: a beat that stops short of the red
    // fails, and so does one that goes past it.
    for (double waited = 0; waited < 1.5; waited += Driver::kFrame) {
        Wait(Driver::kFrame);
        reddest.g = std::min(reddest.g, label.color.g);
        reddest.b = std::min(reddest.b, label.color.b);
    }
    EXPECT_NEAR(reddest.g, red.g, 0.05F);
    EXPECT_NEAR(reddest.b, red.b, 0.05F);
}

TEST_F(ShopJourneyTest, TheFreeChestsPopUpLeadsOnToTheShop) {
    LaunchHome();
    PanelFreeChests::instance->Show(0);
    Wait(0.5);
    Shot("shop-free-chest-pop-up");
    Watch("PanelFreeChests/videoButton");
    EXPECT_EQ(CollectAllChests(), 1);
    // Watching the video must replace the pop-up with the shop, which is then open and can be
    // closed.
    EXPECT_FALSE(IsShown("PanelFreeChests"));
    EXPECT_TRUE(CanTap("PanelShop/closeButton"));
}

TEST_F(ShopJourneyTest, GoldComesForAVideoOrForGems) {
    Enter("Coins", 2000);
    int gold = 1000;
    int gems = 2000;
    // The first pack is paid for with a video and has no buy button, so the cards for gems start
    // one later: pack 0 has card -1, pack 1 has card 0, pack 2 has card 1.
    int card = -1;
    for (const ShopData::Coins& pack : Service<ShopData>().coinPacks) {
        const std::string item = "BUYSOFTCOIN_" + Tr(pack.iconName);
        Lines expected{fmt::format("earn_virtual_currency SoftCurrency {} {}", pack.reward, item)};
        if (card < 0) {
            Watch("itemCoinList/videoButton");
        } else {
            Tap("itemCoinList/buyButton", card);
            Wait(0.5);
            Shot("shop-buy-gold");
            Tap("BuyCurrencyPanel/buyButton");
            // For a pack bought with gems, the spending must be reported before the earning; the
            // lines are compared in order.
            expected.insert(expected.begin(),
                            fmt::format("spend_virtual_currency HardCurrency {} {}", pack.cost, item));
        }
        ++card;
        // The running totals are updated in the arguments, for the video pack as well, so the test
        // also demands that its listed cost is 0.
        ExpectWallet(gold += pack.reward, gems -= pack.cost);
        EXPECT_EQ(TakeSales(), expected);
        EXPECT_EQ(LastInteraction(), "Confirmar_Compra " + pack.iconName);
        Wait(0.5);
    }
}

TEST_F(ShopJourneyTest, PowerUpsAreSoldInAnyNumberThatTheGemsPayFor) {
    Enter("PowerUps", 100);
    const auto& costs = Service<ShopData>().powerUpCosts;
    for (int id = 0; id < Count(costs); ++id) {
        const bool isLast = id == Count(costs) - 1;
        const int gems = Profile().gems();
        const int stock = Profile().cardsManager->GetPowerUp(id)->amount;
        // All but the last power-up are bought singly. The last takes as many as the remaining
        // gems pay for, rounded down: 50 gems at a price of 20 would make 2 and leave 10.
        const int amount = isLast ? gems / At(costs, id) : 1;
        Tap("itemPowerUpList/buyButton", id);
        // The amount may not fall below 1, which the single purchases confirm.
        Tap("lessButton");
        // Taps more often than the gems allow. For an affordable amount of 2 there are 4 taps,
        // which would lead from 1 to 5, and the stepper has to stop at 2.
        for (int step = 0; isLast && step < amount + 2; ++step) Tap("moreButton");
        Wait(0.5);
        Shot("shop-buy-power-up");
        Tap("BuyPowerUpPanel/buyButton");
        Tap("PanelGetReward/acceptButton");
        Wait(0.5);
        ExpectWallet(1000, gems - amount * At(costs, id));
        EXPECT_EQ(Profile().cardsManager->GetPowerUp(id)->amount, stock + amount);
        // The line carries the price of one piece, even when several were bought.
        EXPECT_THAT(TakeSales(),
                    ElementsAre(fmt::format("spend_virtual_currency HardCurrency {} BUYPOWERUP_{}", At(costs, id),
                                            NameOf(static_cast<Structs::PowerUpTypes>(id)))));
    }
}

TEST_F(ShopJourneyTest, TheFirstAccessoryIsFreeOnceAndTheLastLeavesTheLocker) {
    // Gives the player all accessories but the first two before the offer is worked out anew, so
    // that just these two are left to sell. The 40 gems are the exact price of one.
    Enter("Accessories", 40, [] {
        AccesoryManager& wardrobe = *Profile().accesoryManager;
        std::copy(wardrobe.shopAccesories.begin() + 2, wardrobe.shopAccesories.end(),
                  std::back_inserter(wardrobe.playerAccesories));
        wardrobe.AddShopAccesories();
        wardrobe.GenerateAccesories();
    });
    // A copy, because the purchases below change the manager's own list while the test still needs
    // both items.
    const auto items = Profile().accesoryManager->currentAccesories;
    Watch("itemAccesoryList/buyButton");
    Tap("PanelGetReward/acceptButton");
    ExpectWallet(1000, 40);
    EXPECT_THAT(TakeSales(), IsEmpty());

    // The free accessory must be used up for good, so after a new launch the same button leads to
    // the dialog with a price.
    LaunchHome();
    OpenShop("Accessories");
    TakeSales();
    Tap("itemAccesoryList/buyButton");
    Wait(0.5);
    Shot("shop-buy-accessory");
    Tap("BuyAccesoryPanel/buyButton");
    Tap("PanelGetReward/acceptButton");
    ExpectWallet(1000, 0);
    // Indexes count from 0 but the reported names from 1: index 0 is reported with the ending _1.
    const std::string item = fmt::format("{}_{}", NameOf(items[1].itemType), items[1].index + 1);
    EXPECT_THAT(TakeSales(), ElementsAre("spend_virtual_currency HardCurrency 40 BUYCUSTOM_" + item));
    EXPECT_EQ(LastInteraction(), "Confirmar_Compra Accesory_" + item);
    for (const auto& bought : items) EXPECT_TRUE(bought.IsIn(Profile().accesoryManager->playerAccesories));
    Wait(0.5);
    EXPECT_TRUE(IsShown("accesoriesLocker"));
    EXPECT_FALSE(IsShown("timerBack") || IsShown("itemAccesoryList"));
    Shot("shop-accessories-all-owned");
}

TEST_F(ShopJourneyTest, EverythingOnSaleHasAPictureAndAName) {
    Enter("Accessories");
    // One card is filled with each item in turn, so items that are not on today's offer are
    // checked as well.
    AccesoryPack& card = *PanelShop::instance->itemAccesoryList.back();
    for (const AccesoryManager::AccesoryItem& item : Profile().accesoryManager->shopAccesories) {
        card.Setup(item, 1);
        Wait(Driver::kFrame);
        // An item without a picture of its own would be left with the grey head. The two are told
        // apart by address, not by how they look.
        EXPECT_NE(&card.preview->Item(), card.preview->accesoryHeadGrey.Get()) << NameOf(item.itemType) << item.index;
    }
}

TEST_F(ShopJourneyTest, WhatGoesOffSaleUnderAnOpenDialogIsRedrawnAndNotChargedFor) {
    Enter("Chests", 1000, UseUpVideoChests);
    const Image& crest = *PanelShop::instance->GetNode().GetInChildren<TeamChestPack>()->teamIcon;
    // The sprite is copied while the crest is held by reference, so the two can be compared after
    // the card has been redrawn.
    const Sprite oldCrest = crest.sprite;
    Tap("itemChestList/buyButton", 2);
    Wait(0.5);
    const Vec2 buy = game->FindTappable("BuyChestPanel/buyButton")->rect.Center();
    // The finger goes down while the chest is on sale and comes up after the change, so the tap
    // straddles the deadline. It must close the dialog without buying.
    game->Finger(0, TouchPhase::Began, buy);
    game->SetClock(Profile().nextTeamChestReload.AddSeconds(1));
    game->LiftFinger(0);
    Wait(0.5);
    EXPECT_FALSE(IsShown("BuyChestPanel"));
    EXPECT_FALSE(crest.sprite == oldCrest);

    OpenShop("Accessories");
    Tap("itemAccesoryList/buyButton", 1);
    SkipTo(Profile().accesoryManager->nextAccesoriesRefresh);
    EXPECT_FALSE(IsShown("BuyAccesoryPanel"));
    // Each card must show the item at its own position in the new offer, not merely some item from
    // it.
    for (const Handle<AccesoryPack>& card : PanelShop::instance->itemAccesoryList) {
        const auto& item = At(Profile().accesoryManager->currentAccesories, card->siblingIndex);
        EXPECT_TRUE(card->itemType == item.itemType && card->index == item.index);
    }
    // One check for both dialogs: neither the chest nor the accessory may have cost anything.
    ExpectWallet(1000, 1000);
}

TEST_F(ShopJourneyTest, GemsAreSoldAtTheStoresPrices) {
    Enter("Gems");
    EXPECT_THAT(TextOf("itemGemList/labCost"), HasSubstr("99"));
    int gems = 100;
    int card = 0;
    for (const ShopData::Gems& pack : Service<ShopData>().gemPacks) {
        Pay("itemGemList/buyButton", card++);
        EXPECT_FALSE(IsBlocked());
        ExpectWallet(1000, gems += pack.reward);
        EXPECT_THAT(TakeSales(), ElementsAre(fmt::format("earn_virtual_currency HardCurrency {} IAP_{}", pack.reward,
                                                         pack.purchaseId)));
    }
}

TEST_F(ShopJourneyTest, APurchaseThatFailsCostsNothingAndFreesTheScreen) {
    LaunchHome();
    for (const auto& [page, button] : {std::pair("Gems", "itemGemList/buyButton"), {"Packs", "OfferPack/buyButton"}}) {
        OpenShop(page);
        // Cancelling the sheet and having the payment refused must end alike, with the same
        // message and a free screen.
        for (const char* answer : {"StoreSheet/cancel", "StoreSheet/buy"}) {
            Store().paying.outcome = Conduct::Fails;
            Tap(button);
            Tap(answer);
            Wait(0.5);
            EXPECT_EQ(Toast(), Tr("Label_PurchaseFail"));
            Tap("PanelCustomMessage/okButton");
            EXPECT_FALSE(IsBlocked());
            Wait(2);
        }
    }
    ExpectWallet(1000, 100);
    EXPECT_FALSE(HandOut::IsBusy());
}

TEST_F(ShopJourneyTest, AStoreThatIsDownSellsNothingUntilItIsBack) {
    Launch();
    // Set after the launch but before the home screen is entered, so the shop first meets a store
    // that cannot be reached.
    Store().connecting.outcome = Conduct::Fails;
    EnterHome(*game, {}, /*withPopUps=*/false);
    OpenShop("Gems");
    Tap("itemGemList/buyButton");
    Wait(0.5);
    EXPECT_EQ(Toast(), Tr("Label_PurchaseFail"));
    EXPECT_FALSE(IsBlocked());

    Store().connecting.outcome = Conduct::Works;
    // Nothing is tapped in this time: the game has to connect again by itself and fill in the
    // prices on the open page.
    Wait(4);
    EXPECT_THAT(TextOf("itemGemList/labCost"), HasSubstr("99"));
    OpenShop("Packs");
    EXPECT_THAT(TextOf("OfferPack/offerCost"), HasSubstr("99"));
}

TEST_F(ShopJourneyTest, ASlowStoreFreesTheScreenAndItsGoodsArriveWithTheShopClosed) {
    Enter("Packs");
    // The answer comes after 45 seconds. The shop is closed after 30, which works only if the
    // screen has been freed by then, and the 20 seconds of waiting cover the remaining 15.
    Store().paying.delay = 45;
    Pay("OfferPack/buyButton", 1);
    EXPECT_TRUE(IsBlocked());
    Wait(30);
    Tap("PanelShop/closeButton");
    ASSERT_TRUE(WaitFor("PanelOpenChest", 20));
    EXPECT_EQ(CollectAllChests(), 3);
    // The pack's 800 gems on top of the first 100.
    EXPECT_EQ(Profile().gems(), 900);
}

TEST_F(ShopJourneyTest, BuyingAgainWhatTheStoreStillHoldsDeliversItOnce) {
    Enter("Gems");
    // The payment goes through but its answer never comes. The store then works again, and the
    // pause outlasts the blocked screen, so that the button can be tapped once more.
    Store().paying.outcome = Conduct::Stalls;
    Pay("itemGemList/buyButton");
    Store().paying.outcome = Conduct::Works;
    Wait(30);
    Tap("itemGemList/buyButton");
    Wait(0.5);
    // The second tap must deliver what was already paid for, without a new sheet. The wallet then
    // holds 100 + 80 gems, not 260.
    EXPECT_FALSE(IsShown("StoreSheet/buy") || IsBlocked());
    ExpectWallet(1000, 180);
    EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
}

TEST_F(ShopJourneyTest, GemsThatCannotBeSavedAtFirstAreReportedOnce) {
    Enter("Gems");
    // The disk fills up in the middle of the grant.
    const Object* owner = &*PanelShop::instance;
    // Writing starts to fail at the moment the gems change, after the grant has begun and before
    // its result can be saved.
    EventsManager::OnChangeGems.Add(owner, [](int /*gems*/) { Preferences::Get().FailWrites(true); });
    Pay("itemGemList/buyButton");
    // The sale must not be reported while the gems exist in memory only.
    EXPECT_THAT(TakeSales(), IsEmpty());
    // Removed before writing is allowed again; otherwise a further change of gems would make it
    // fail once more.
    EventsManager::OnChangeGems.RemoveAll(owner);
    Preferences::Get().FailWrites(false);
    Wait(2);
    ExpectWallet(1000, 180);
    EXPECT_THAT(TakeSales(), ElementsAre("earn_virtual_currency HardCurrency 80 IAP_gems_1"));
}

TEST_F(ShopJourneyTest, APackGoesOnAfterAVideosChestHasTakenTheScreenOver) {
    Enter("Packs");
    // After the 30 seconds below, the pack's answer is about 3 seconds away, so it arrives while
    // the video is playing.
    Store().paying.delay = 33;
    Pay("OfferPack/buyButton", 1);
    Wait(30);
    OpenShop("Chests");
    Tap("itemChestList/videoButton");
    // Both must hold at once for the test to mean anything: the hand-out has begun and the video
    // still covers the screen.
    ASSERT_TRUE(game->WaitUntil(&HandOut::IsBusy));
    ASSERT_TRUE(IsShown("AdCard"));
    Wait(4);
    CollectAllChests();
    // A hand-out that waited for a screen taken from it would stay busy for ever and hold up later
    // goods.
    EXPECT_FALSE(HandOut::IsBusy());
}

TEST_F(ShopJourneyTest, APackPaidJustBeforeAKillIsHandedOverAfterTheWholeStartUp) {
    Enter("Packs");
    Store().paying.outcome = Conduct::Stalls;
    Pay("OfferPack/buyButton", 1);
    // A new launch ends the old game before it has heard that the payment went through.
    Launch();
    ASSERT_TRUE(WaitFor("PanelOpenChest"));
    Wait(5);
    Shot("shop-owed-at-start");
    EXPECT_EQ(CollectAllChests(), 3);
    EXPECT_EQ(Profile().gems(), 900);
}

TEST_F(ShopJourneyTest, APackPaysItsCurrenciesAndThenOpensItsChestsInTurn) {
    Enter("Packs");
    Pay("OfferPack/buyButton");
    // The first chest is open by now and its gold already credited, so it counts on top of the
    // pack's 3000.
    EXPECT_EQ(Profile().gold(), 1000 + 3000 + InLastChest(ChestRewardType::Gold));
    EXPECT_LE(Profile().endWelcomeOffer, DateTime::Now());
    EXPECT_EQ(CollectAllChests(), 3);
    // The gold is compared with itself, since the chests' contents vary; that still checks the
    // saved copy and the counter. The gems are fixed: 100 + 250.
    ExpectWallet(Profile().gold(), 350);
    EXPECT_EQ(ChestManager::instance->currentTeamId, Profile().shopTeamChest);

    Lines sales = TakeSales();
    // Drops the lines that the chests report for their own contents and keeps those that name the
    // pack.
    std::erase_if(sales, [](const std::string& line) { return !line.ends_with("pack_welcome"); });
    EXPECT_THAT(sales, ElementsAre("earn_virtual_currency SoftCurrency 3000 OFFER_pack_welcome",
                                   "earn_virtual_currency HardCurrency 250 OFFER_pack_welcome",
                                   "reward_obtained TeamChest 2 OFFER_pack_welcome",
                                   "reward_obtained PowerUpChest 1 OFFER_pack_welcome", "offer_bought pack_welcome"));
}

TEST_F(ShopJourneyTest, AKillAtAnyStepOfAPurchaseNeitherLosesNorDoublesIt) {
    const struct {
        const char* step;
        Action before;
        bool pays;
        int chestsTaken;
        /// Of the pack's three. One that is on screen has been credited.
        int chestsAfterwards;
    } kills[] = {
        {"on the store's sheet", [] {}, false, 0, 0},
        {"paid, unanswered", [] { Store().paying.outcome = Conduct::Stalls; }, true, 0, 3},
        {"answered, with a full disk", [] { Preferences::Get().FailWrites(true); }, true, 0, 3},
        {"granted, unconfirmed", [] { Store().confirming.outcome = Conduct::Fails; }, true, 0, 2},
        {"in the second chest", [] {}, true, 1, 1},
        {"in the last chest", [] {}, true, 2, 0},
    };
    LaunchHome();
    // Runs on through all rounds, so a loss or a double grant in one also shows in those after it.
    // Three gem purchases of 500 and five packs of 800 are paid for, which makes 5600 at the end.
    int gems = 100;
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.step);
        for (const bool isPack : {false, true}) {
            // Gems come without chests, so the rows that stop inside a chest apply to the pack
            // only.
            if (!isPack && kill.chestsTaken > 0) continue;
            OpenShop(isPack ? "Packs" : "Gems");
            kill.before();
            Tap(isPack ? "OfferPack/buyButton" : "itemGemList/buyButton", 1);
            if (kill.pays) Tap("StoreSheet/buy");
            Wait(0.5);
            for (int chest = 0; chest < kill.chestsTaken; ++chest) ASSERT_TRUE(CollectChest(*game));

            // Launching anew is the kill. What is still owed must then arrive without a tap in the
            // shop.
            LaunchHome();
            if (kill.pays) gems += isPack ? 800 : 500;
            EXPECT_EQ(CollectAllChests(), isPack ? kill.chestsAfterwards : 0);
            ExpectWallet(Profile().gold(), gems);
            EXPECT_THAT(Store().Unconfirmed(), IsEmpty());
            EXPECT_FALSE(HandOut::IsBusy());
            // The sale of a paid pack is reported once, whether that happened before the kill or
            // after it.
            EXPECT_EQ(std::ranges::count(TakeSales(), "offer_bought pack_legendary"), isPack && kill.pays ? 1 : 0);
        }
    }
}

}  // namespace
}  // namespace kolbrix
