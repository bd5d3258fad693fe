/*
 * Checks how currency and items reach the player, both in the profile and in what the screen shows
 * of it. The fixture launches the home in its constructor, and the player begins with 100 gems and
 * 1000 gold. Flying icons make the counters lag behind the profile, so tests wait out the burst
 * before they compare a final value. A LaunchHome in the middle of a test loads the saved profile
 * again, which tells what was really kept from what was merely displayed.
 */
#include "core/EventsManager.h"
#include "core/data/Content.h"
#include "support/HomeTest.h"
#include "ui/kit/Kit.h"
#include "ui/popups/PanelUpdateVersion.h"
#include "ui/rewards/PanelGetRewards.h"
#include "ui/rewards/PanelPurchaseResources.h"
#include "ui/rewards/PanelShowResources.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;
using Structs::RewardType;

constexpr Vec2 kMiddle{0, 0};
constexpr double kWholeBurst = 3;

class RewardsTest : public HomeTest {
protected:
    RewardsTest() { LaunchHome(); }

    static CardsManager& Cards() { return *Profile().cardsManager; }

    void Accept(const std::string& picture) {
        // The reveal needs a moment before its button can be tapped, and it must be gone before
        // the next reward is granted.
        Wait(0.7);
        Shot(picture);
        Tap("PanelGetReward/acceptButton");
        Wait(0.5);
        EXPECT_FALSE(IsShown("PanelGetReward"));
    }
};

TEST_F(RewardsTest, TheCounterClimbsByEqualSharesToTheExactTotal) {
    struct Case {
        int amount;
        std::optional<int> icons;
        std::vector<int> shown;  ///< Above the old total.
    };
    // The new total is reported first, then the old one, then a whole share for each icon, and
    // last the exact total. 37 flies as ten icons worth 37 / 10 = 3, hence 3 up to 30 and a final
    // 37. For 2 over four icons the share is 0, so the counter stands still until the end. Without
    // icons there is just the total.
    const Case cases[] = {
        {37, {}, {37, 0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 37}},
        {3, {}, {3, 0, 1, 2, 3, 3}},
        {2, 4, {2, 0, 0, 0, 0, 0, 2}},
        {5, 0, {5}},
        {0, {}, {0}},
    };
    for (const Case& test : cases) {
        const Object listener;
        std::vector<int> shown;
        // The old total is captured once, before the credit, so the reported values are all
        // measured from the same base.
        EventsManager::OnChangeGems.Add(&listener,
                                        [&, old = Profile().gems()](int gems) { shown.push_back(gems - old); });
        CreditCurrency(Currency::Gems, test.amount, kMiddle, test.icons);
        Wait(kWholeBurst);
        EXPECT_EQ(shown, test.shown) << test.amount;
    }
}

TEST_F(RewardsTest, TheCounterEndsTrueWhenBurstsOverlapOrMoneyIsSpentMeanwhile) {
    CreditCurrency(Currency::Gold, 250, kMiddle);
    CreditCurrency(Currency::Gold, 1, kMiddle);
    Wait(0.8);
    Shot("burst");
    EXPECT_EQ(Counter("gold"), 1000);
    // The profile already holds both credits while the counter still shows 1000. Spending now
    // leaves 1000 + 250 + 1 - 600 = 651, and the overlapping bursts must settle on that.
    Profile().SetGold(Profile().gold() - 600);
    Wait(kWholeBurst);
    EXPECT_EQ(Counter("gold"), 651);
    EXPECT_FALSE(IsShown("ShowResourceItem"));
}

TEST_F(RewardsTest, EveryIconArrivesPastThePoolsSizeAndWithItsTargetGone) {
    using Kind = Structs::ResourcesAnimated;
    for (const auto& [kind, expected] : {std::pair{Kind::CupBurst, 6}, {Kind::GoalBurst, 6}, {Kind::BallBurst, 0}}) {
        Node& target = MenuCanvas().AddChild("target");
        int calls = 0;
        const Action count = [&calls] { ++calls; };
        // The same action is passed twice, and five icons bring 5 + 1 = 6 calls. The target is
        // destroyed straight after, while the burst is still to come, and no call may be lost by
        // it.
        MenuDirector::instance->panelShowResources->ShowResources(kind, 5, kMiddle, target, {0, 0}, {0, 0}, count, {},
                                                                  count);
        target.Destroy();
        Wait(kWholeBurst);
        EXPECT_EQ(calls, expected) << NameOf(kind);
    }
}

TEST_F(RewardsTest, ItemsAreSavedBeforeTheyAreRevealed) {
    const int superShots = Cards().listPowerUpsCards[4].amount;
    const auto hat = Profile().accesoryManager->careerAccesories.back();
    const auto epicCards = [] {
        int cards = 0;
        // The reward names a rarity and not a card, so the tokens of the whole epic list are added
        // up.
        for (const int id : GameInfo().kolbrixData->GetCardsIdsByRarity(CardRarity::Epic, "", false)) {
            cards += Cards().GetPlayerCard(id)->tokens;
        }
        return cards;
    };

    GrantReward({RewardType::RareTokens, 12}, kMiddle);
    Accept("reward-tokens");
    GrantReward({RewardType::Player, 2, ToInt(CardRarity::Epic)}, kMiddle);
    Accept("reward-player");
    GrantReward({RewardType::Accesory, 1, hat.index, hat.itemType}, kMiddle);
    Accept("reward-accessory");
    GrantReward({RewardType::CommonTokens, 5}, kMiddle, Reveal::No);
    EXPECT_FALSE(IsShown("PanelGetReward"));
    // This reveal is left open when the game is relaunched, so the three power-ups must have been
    // saved without a tap on the accept button.
    GrantReward({RewardType::PowerUp, 3, 4}, kMiddle);
    Wait(0.7);
    Shot("reward-power-up");
    EXPECT_EQ(TextOf("PanelGetReward/amount"), "x3");
    EXPECT_FALSE(IsShown("PanelGetReward/buttonItem"));

    LaunchHome();
    EXPECT_EQ(Cards().Tokens(CardRarity::Rare), 12);
    EXPECT_EQ(Cards().Tokens(CardRarity::Common), 5);
    EXPECT_EQ(epicCards(), 2);
    EXPECT_TRUE(hat.IsIn(Profile().accesoryManager->playerAccesories));
    EXPECT_EQ(Cards().listPowerUpsCards[4].amount, superShots + 3);
}

TEST_F(RewardsTest, EveryKindHasAnIconAndOnlyChestsHaveALid) {
    Image& icon = kit::Picture(MenuCanvas(), "icon", at::Fill());
    Image& lid = kit::Picture(MenuCanvas(), "lid", at::Fill());
    // The loop ends at PowerUpSlot, so a kind with a higher number is not covered until this bound
    // is moved.
    for (int kind = 0; kind <= ToInt(RewardType::PowerUpSlot); ++kind) {
        const auto type = static_cast<RewardType>(kind);
        ShowRewardIcon({type}, icon, lid);
        EXPECT_TRUE(icon.sprite) << NameOf(type);
        EXPECT_EQ(lid.IsActive(), Structs::ChestOf(type).has_value()) << NameOf(type);
    }
}

TEST_F(RewardsTest, GemsOnOfferAreCreditedOnceAndOtherKindsNotAtAll) {
    for (const RewardType type : {RewardType::Gems, RewardType::Gold}) {
        int actions = 0;
        PanelGetRewards::instance->Setup(type, 40, 4, [&actions] { ++actions; });
        Wait(0.7);
        Shot("reward-gems");
        // The position is looked up once, because the button may be gone when the second tap
        // lands. That tap must not credit or call the action again. In the gold round both
        // counters keep their values: 140 gems from the round before and 1000 gold.
        const Vec2 button = game->FindTappable("collectButton").value().rect.Center();
        game->Tap(button);
        game->Tap(button);
        Wait(kWholeBurst);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(Counter("gems"), 140);
        EXPECT_EQ(Counter("gold"), 1000);
    }
}

TEST_F(RewardsTest, GoldIsSoldForExactlyThePriceAndNotForLess) {
    auto& dialog = MenuCanvas().Instantiate<PanelPurchaseResources>("PanelPurchaseResources");
    // The price is one gem more than the player owns, so it is refused with a message. At 100 the
    // purchase takes the last gem and brings the gold to 1500.
    dialog.Setup(500, 101, {});
    Wait(0.5);
    Shot("buy-gold");
    Tap("buyButton");
    EXPECT_TRUE(WaitFor("notificationText", 1));
    EXPECT_EQ(Counter("gems"), 100);

    dialog.Setup(500, 100, {});
    Tap("buyButton");
    LaunchHome();
    EXPECT_EQ(Counter("gems"), 0);
    EXPECT_EQ(Counter("gold"), 1500);
}

TEST_F(RewardsTest, ASeasonsRefundStaysOwedUntilItIsCollected) {
    // The refund lies in fields of its own until it is collected, so a relaunch before that leaves
    // the gold at 1000 and the offer standing. Collecting makes 1000 + 2505 = 3505, and the next
    // launch finds nothing owed.
    Profile().previousSeasonTokens = {120, 0, 8, 1};
    Profile().previousSeasonGold = 2505;
    Profile().Save();
    Profile().CheckRewardsUpdateVersion();
    Wait(1);
    Shot("season-refund");
    EXPECT_EQ(TextOf("epicRewardText"), "8");

    LaunchHome();
    EXPECT_EQ(Counter("gold"), 1000);
    Profile().CheckRewardsUpdateVersion();
    Tap("PanelUpdateVersion/collectButton");
    EXPECT_EQ(Counter("gold"), 1000);
    Wait(kWholeBurst);
    EXPECT_EQ(Counter("gold"), 3505);

    LaunchHome();
    EXPECT_FALSE(Profile().HasSeasonRefund());
    EXPECT_THAT(Cards().playerTokens, testing::ElementsAre(120, 0, 8, 1));
}

}  // namespace
}  // namespace kolbrix
