/*
 * Plays through the career screen by dragging and tapping its road of milestones as a player
 * would, then compares the profile with the career data. A milestone is known by its index, which
 * picks out its data, its item on the road and its flag in the claimed list alike. The tests set
 * up cups in the profile, open the screen, and read the road's bar, the notification text and the
 * player's holdings. A second launch shows what was kept.
 */
#include <set>

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "progression/career/CareerRewardItem.h"
#include "progression/career/CareerRoad.h"
#include "progression/career/PanelCareer.h"
#include "support/Chests.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Structs::RewardType;

class CareerJourneyTest : public HomeTest {
protected:
    static const std::vector<CareerData::CareerPhase>& Milestones() { return GameInfo().careerData->careerPhases; }
    // Reaches through the panel's instance without a check, so the tests open the career screen
    // before they use the road.
    static CareerRoad& Road() { return *PanelCareer::instance->road; }

    void OpenCareer() {
        Tap("careerButton");
        Wait(0.6);
    }

    // The camera's y is flipped against the screen height, because the result is used as a point
    // for taps and drags.
    static Vec2 PixelOf(int milestone) {
        const Vec2 world = At(Road().careerRewardItems, milestone)->GetNode().WorldPosition();
        const Vec2 point = MenuDirector::instance->uiCamera->WorldToScreen(world);
        return {point.x, Screen::Get().Size().y - point.y};
    }

    // Looks at x alone: in view means between 5% and 95% of the screen's width, which keeps taps
    // off the very edges.
    static bool IsInView(int milestone) {
        return std::abs(PixelOf(milestone).x / Screen::Get().Size().x - 0.5F) < 0.45F;
    }

    // Brings the milestone into view, then taps it. Each drag starts in the middle and covers 30%
    // of the width, away from the side where the milestone lies: on a screen 1000 wide, one to the
    // right is pulled from 500 to 200. The position is read afresh after each drag because the
    // road has moved. After 60 drags it gives up and taps anyway, so a road that doesn't scroll
    // fails the caller's checks instead of hanging the test.
    void TapMilestone(int milestone) {
        const Vec2 middle(Screen::Get().Size().x / 2, PixelOf(milestone).y);
        for (int drags = 0; drags < 60 && !IsInView(milestone); ++drags) {
            game->Drag(middle, middle - Vec2(std::copysign(middle.x * 0.6F, PixelOf(milestone).x - middle.x), 0));
            Wait(2);
        }
        game->Tap(PixelOf(milestone));
    }

    /// How much the player has of what a milestone gives; for a chest, of cards and power-ups together.
    static int Holding(const CareerData::CareerPhase& milestone) {
        PlayerManager& profile = Profile();
        CardsManager& cards = *profile.cardsManager;
        if (const auto rarity = Structs::TokenRarityOf(milestone.rewardType)) return cards.Tokens(*rarity);
        switch (milestone.rewardType) {
            case RewardType::Gold: return profile.gold();
            case RewardType::Gems: return profile.gems();
            case RewardType::PowerUp: return cards.GetPowerUp(milestone.idCard)->amount;
            case RewardType::PowerUpSlot: return profile.powerUpsSlots;
            case RewardType::Accesory:
                // Becomes 0 or 1, so a claimed accessory raises the holding by one, as a milestone
                // with an amount of 1 expects.
                return Contains(profile.accesoryManager->OwnedVariants(milestone.itemType), milestone.idCard);
            default: break;
        }
        int items = 0;
        for (const CardPlayer& card : cards.listPlayerCards) items += card.tokens;
        for (const CardPowerUp& powerUp : cards.listPowerUpsCards) items += powerUp.amount;
        return items;
    }
};

TEST_F(CareerJourneyTest, EachKindOfRewardIsPaidOnceAndKept) {
    LaunchHome([] { Profile().SetCups(Milestones().back().unlockCups); });
    OpenCareer();
    EXPECT_TRUE(IsInView(Count(Milestones()) - 1));
    Shot("career-end");

    // Stadiums are entered beforehand so that the loop passes over them and the final count of
    // kinds still comes out complete.
    std::set<RewardType> kinds{RewardType::Stadium};
    std::vector<bool> claimed(Milestones().size());
    // Goes backwards because the road opened at its far end, so the milestone tried for each kind
    // is the last one that gives it.
    for (int i = Count(Milestones()) - 1; i >= 0; --i) {
        const CareerData::CareerPhase& milestone = At(Milestones(), i);
        if (!kinds.insert(milestone.rewardType).second) continue;
        SCOPED_TRACE(NameOf(milestone.rewardType));
        const int before = Holding(milestone);
        TapMilestone(i);
        At(claimed, i) = true;
        // Read straight after the tap, before a chest is collected or a panel closed: the reward
        // has to be in the profile by then.
        const int after = Holding(milestone);
        if (Structs::ChestOf(milestone.rewardType)) {
            // What a chest holds isn't known in advance, so its contents need only add something
            // to the total.
            EXPECT_GT(after, before);
            ASSERT_TRUE(CollectChest(*game));
        } else {
            EXPECT_EQ(after - before, milestone.amountReward);
            Wait(1);
            if (IsShown("PanelGetReward")) Tap("PanelGetReward");
            Wait(1);
        }
        TapMilestone(i);
        Wait(0.3);
        EXPECT_EQ(TextOf("PanelNotifications"), Tr("Label_RewardClaimed"));
        EXPECT_EQ(Holding(milestone), after);
    }
    // Fails when a reward type is added that no milestone gives, since that type would go
    // untested.
    EXPECT_EQ(Count(kinds), EnumCount<RewardType>());

    const int gold = Profile().gold();
    LaunchHome();
    // Compares the whole list, so a milestone that was claimed without being tapped would show up
    // too.
    EXPECT_EQ(Profile().careerManager->careerRewardsClaimed, claimed);
    EXPECT_EQ(Profile().gold(), gold);
}

TEST_F(CareerJourneyTest, OpensWhereThePlayerStandsAndRefusesWhatIsOutOfReach) {
    LaunchHome([] {
        Profile().SetCups(80);
        Profile().SetStadiumIndex(1);
        Profile().careerManager->careerRewardsClaimed[2] = true;
    });
    OpenCareer();
    Shot("career");
    EXPECT_EQ(TextOf("winCups"), "+12");
    // Half way from the second stadium to the next milestone.
    EXPECT_FLOAT_EQ(Road().fillProgress->fillAmount, 4.5F / static_cast<float>(Count(Milestones()) - 1));

    const std::vector<bool> claimed = Profile().careerManager->careerRewardsClaimed;
    // With the bar at 4.5, milestone 4 is behind the player and 5 is still ahead. Neither tap may
    // change the claimed list.
    TapMilestone(4);
    TapMilestone(5);
    Wait(0.3);
    EXPECT_EQ(TextOf("PanelNotifications"), Tr("Label_NotEnoughCups"));
    EXPECT_EQ(Profile().careerManager->careerRewardsClaimed, claimed);

    // Stops at the last but one, since the check also needs the milestone that follows.
    for (const int milestone : {0, 15, 30, Count(Milestones()) - 2}) {
        Tap("PanelCareer/closeButton");
        Wait(1.5);
        Profile().SetCups(At(Milestones(), milestone).unlockCups);
        OpenCareer();
        Shot("career-" + std::to_string(milestone));
        EXPECT_TRUE(IsInView(milestone) && IsInView(milestone + 1)) << milestone;
    }
}

TEST_F(CareerJourneyTest, TheBarMovesOnAfterAWinWithoutTouchingTheCups) {
    LaunchHome([] { Profile().SetCups(30); });
    OpenCareer();
    const float reached = Road().fillProgress->fillAmount;
    Road().ShowAdvance(10);
    // The bar drops to half of its final fill and climbs back while the stored cups stay at 30, so
    // the advance is something shown and not something earned.
    EXPECT_FLOAT_EQ(Road().fillProgress->fillAmount, reached / 2);
    Wait(3.1);
    EXPECT_FLOAT_EQ(Road().fillProgress->fillAmount, reached);
    EXPECT_EQ(Profile().cups(), 30);
}

}  // namespace
}  // namespace kolbrix
