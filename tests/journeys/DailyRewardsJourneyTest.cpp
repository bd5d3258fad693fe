/*
 * Follows the daily gifts and quests from the rewards panel through watching, claiming, restarting
 * and crossing midnight. Most checks compare the profile with the game data, which says what a
 * gift or quest should pay, and the rest read what the screen shows. A second LaunchHome() in a
 * test stands for the game being killed and started again, so what is checked after it must have
 * been saved. Quests are drawn by name where a test relies on their order: the first two progress
 * with matches, the third with videos.
 */
#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GiftsData.h"
#include "engine/text/Localization.h"
#include "support/Chests.h"
#include "support/ShopTest.h"

namespace kolbrix {
namespace {

using Structs::QuestType;
using Structs::RewardType;

class DailyRewardsJourney : public ShopTest {
protected:
    static GiftsManager& Gifts() { return *Profile().giftsManager; }
    static QuestManager& Quests() { return *Profile().questsManager; }

    /// Two quests for matches and gold and one for videos, with the players chest for them all.
    static void DrawKnownQuests() {
        const QuestData& data = *GameInfo().questData;
        // The mask goes in by reference, so CreateQuest() works on the manager's own mask for that
        // difficulty and not on a copy.
        const auto make = [](auto& mask, const auto& pool, std::string_view name) {
            return QuestManager::CreateQuest(mask, pool, IndexBy(pool, &QuestData::Quest::name, name));
        };
        Quests().quests = {make(Quests().questMaskEasy, data.easyQuests, "EasyPlayMatch"),
                           make(Quests().questMaskHard, data.hardQuests, "HardPlayPlayerTeamMatch"),
                           make(Quests().questMaskMedium, data.mediumQuests, "MediumWatchVideos")};
        // Fixes the team, so that a test can look for its name in the quest's title.
        Quests().quests[1].targetTeam = "RMA";
        Quests().questBigReward.rewardType = RewardType::PlayersChest;
    }

    void OpenGifts() {
        Tap("rewardsButton");
        Wait(1);
    }
    void OpenQuests() {
        OpenGifts();
        Tap("questsButton");
        Wait(1);
    }
    // Looks the button up once and taps the same point twice with no wait between, so the second
    // tap lands even if the first has already removed the button. This is how a double claim is
    // provoked.
    void TapTwice(const std::string& button) {
        const Vec2 point = game->FindTappable(button).value().rect.Center();
        game->Tap(point);
        game->Tap(point);
    }
    int CountOf(const std::string& names) { return Count(game->FindAll(names)); }
    void CrossMidnight() {
        // Lets the running game live through midnight, instead of jumping past it: one second
        // before, then a wait of 1.2.
        game->SetClock(DateTime::Now().NextMidnight().AddSeconds(-1));
        Wait(1.2);
    }
};

TEST_F(DailyRewardsJourney, EachVideoPaysTheNextGiftUntilTheTrackEndsAndMidnightRenewsIt) {
    LaunchHome();
    OpenGifts();
    Tap("panelGifts/videoButton");
    // Closing the ad early must earn nothing. If it did, the count of unlocked gifts in the loop
    // below would be one too high from the start.
    Tap("AdCard/close");
    Wait(4);
    Tap("giftRewardItems/giftButton");
    EXPECT_EQ(Toast(), Tr("Label_WatchMoreVideos"));

    const auto gifts = GameInfo().giftsData->giftPhases;
    for (int earned = 1; earned <= Count(gifts); ++earned) {
        const auto [type, amount, id] = At(gifts, earned - 1);
        const auto rarity = Structs::TokenRarityOf(type);
        // The copy is needed because lambdas can't capture a structured binding before C++20.
        // Kinds other than tokens and gold fall through to gems, which does no harm, as the
        // comparison below leaves out all but gems themselves.
        const auto holding = [&, type = type] {
            if (rarity) return Profile().cardsManager->Tokens(*rarity);
            return type == RewardType::Gold ? Profile().gold() : Profile().gems();
        };
        const int before = holding();
        Watch("panelGifts/videoButton");
        if (rarity || type == RewardType::Gold || type == RewardType::Gems) {
            // Checked before the reward panel is accepted, so the payment can't depend on that
            // tap.
            EXPECT_EQ(holding(), before + amount);
        }
        if (Structs::ChestOf(type)) {
            ASSERT_TRUE(CollectChest(*game));
        }
        if (IsShown("PanelGetReward")) Tap("acceptButton");
        Wait(2.5);
        EXPECT_EQ(CountOf("unlockedIcon"), earned);
        if (earned == 3) Shot("gifts");
    }
    Shot("gifts-done");
    Tap("panelGifts/videoButton");
    EXPECT_EQ(Toast(), Tr("Label_WaitTime"));

    // Yesterday's date must not bring the videos back. The clock then returns to the present day
    // before midnight is crossed for real.
    game->SetClock(DateTime::Now().AddDays(-1));
    Wait(1);
    EXPECT_FALSE(Gifts().HasVideos()) << "the clock went back";
    game->SetClock(DateTime::Now().AddDays(1));
    CrossMidnight();
    // The panel has stayed open across midnight, so it has to redraw its track without being
    // opened again.
    EXPECT_EQ(CountOf("unlockedIcon"), 0);
    Watch("panelGifts/videoButton");
    EXPECT_EQ(Gifts().dailyVideoIndex, 1);
}

TEST_F(DailyRewardsJourney, AKillBeforeAGiftIsAcceptedKeepsItAndItsPlaceOnTheTrack) {
    const auto tokens = [] { return Profile().cardsManager->Tokens(Structs::CardRarity::Common); };
    LaunchHome([] {
        // Starts the track at the first gift of common tokens, whose payment is easy to measure.
        Gifts().dailyVideoIndex =
            IndexBy(GameInfo().giftsData->giftPhases, &GiftsData::GiftPhase::rewardType, RewardType::CommonTokens);
    });
    const int index = Gifts().dailyVideoIndex;
    const int before = tokens();
    OpenGifts();
    Watch("panelGifts/videoButton");
    // The gift is on show but not yet accepted when the game is launched again, so both the tokens
    // and the new index must have been saved earlier.
    ASSERT_TRUE(IsShown("PanelGetReward"));

    LaunchHome();
    EXPECT_EQ(Gifts().dailyVideoIndex, index + 1);
    EXPECT_EQ(tokens(), before + At(GameInfo().giftsData->giftPhases, index).amountReward);
}

TEST_F(DailyRewardsJourney, ADaysQuestsAndTheirChestPayOnceAndMidnightBringsNewOnes) {
    LaunchHome(DrawKnownQuests);
    while (!Quests().quests[1].IsComplete()) EventsManager::CastStartMatch();
    OpenQuests();
    EXPECT_THAT(TextOf("questItems"), testing::HasSubstr(std::to_string(Quests().quests[0].target)));
    EXPECT_THAT(game->FindAll("questName").at(1).text, testing::HasSubstr("Rio Marena"));
    // Both match quests are complete and the one for videos isn't, so the chest can't be claimed
    // yet.
    EXPECT_EQ(TextOf("bigRewardProgressText"), "2/3");
    Tap("bigRewardNotCompletedButton");
    EXPECT_EQ(Toast(), Tr("Label_CompleteMissions"));

    // The result is dropped on purpose: the call clears earlier records, so that the next one
    // holds what the two taps added.
    TakeSales();
    TapTwice("claimButton");
    const std::string gold = std::to_string(Quests().quests[0].reward);
    const std::string earned = "earn_virtual_currency SoftCurrency " + gold + " MISSION_ID_EasyPlayMatch";
    EXPECT_THAT(TakeSales(), testing::Contains(earned).Times(1));
    Wait(3);
    Shot("quests");
    EXPECT_EQ(Counter("gold"), 1000 + Quests().quests[0].reward);
    // Claims the paid quest again without going through the screen, to show that the manager
    // itself refuses it and not just a missing button.
    Quests().ClaimQuest("EasyPlayMatch", false, Profile().GetNode());
    EXPECT_EQ(Profile().gold(), 1000 + Quests().quests[0].reward);

    for (int left = Quests().quests[2].target; left > 0; --left) Watch("questItems/videoButton");
    // Two claims are left, the second match quest and the videos. Gems are compared because the
    // match quests pay gold.
    Tap("claimButton");
    Tap("claimButton");
    EXPECT_EQ(Profile().gems(), 100 + Quests().quests[2].reward);
    Wait(3);
    Shot("quests-done");
    TapTwice("bigRewardClaimButton");
    ASSERT_TRUE(CollectChest(*game));

    LaunchHome();
    OpenQuests();
    EXPECT_FALSE(CanTap("claimButton"));
    EXPECT_FALSE(CanTap("bigRewardClaimButton"));
    CrossMidnight();
    EXPECT_EQ(TextOf("bigRewardProgressText"), "0/3");
    EXPECT_FALSE(IsShown("claimButton"));

    Tap("PanelRewards/closeButton");
    OpenGifts();
    // The panel was last left on the quests, yet it has to open on the gifts again.
    EXPECT_TRUE(IsShown("panelGifts"));
    EXPECT_FALSE(IsShown("panelQuests"));
}

TEST_F(DailyRewardsJourney, MidnightOnTheHomeScreenBringsBackTheGiftsAndCountsForTheNewQuests) {
    LaunchHome([] {
        Gifts().dailyVideoIndex = Count(GameInfo().giftsData->giftPhases);
        DrawKnownQuests();
        Quests().quests[0].currentProgress = Quests().quests[0].target;
        Quests().quests[0].claimed = true;
    });
    EXPECT_FALSE(IsShown("giftsAlert"));
    CrossMidnight();
    EXPECT_TRUE(IsShown("giftsAlert"));
    EXPECT_FALSE(Quests().quests[0].claimed);
    EXPECT_EQ(Quests().quests[0].currentProgress, 0);

    // A match played now is the new day's, and stays so once the tab is opened.
    EventsManager::CastStartMatch();
    // The new draw isn't fixed and may hold a quest that matches don't advance, so the progress is
    // noted here and compared with itself. A second draw on opening the tab would lose it.
    const int progress = Quests().quests[0].currentProgress;
    OpenQuests();
    EXPECT_EQ(Quests().quests[0].currentProgress, progress);
    LaunchHome();
    EXPECT_TRUE(Gifts().HasVideos());
}

TEST_F(DailyRewardsJourney, AVideoReplacesOnlyTheQuestOfItsRowAndThatOutlastsAKill) {
    LaunchHome(DrawKnownQuests);
    OpenQuests();
    const std::string title = TextOf("questName");
    Watch("questItems/videoButton");
    EXPECT_NE(TextOf("questName"), title);

    LaunchHome();
    EXPECT_NE(Quests().quests[0].questId, "EasyPlayMatch");
    EXPECT_EQ(Quests().quests[1].questId, "HardPlayPlayerTeamMatch");
    // The video that replaced the first quest counts towards the third one as well, which asks for
    // videos.
    EXPECT_EQ(Quests().quests[2].currentProgress, 1);
}

}  // namespace
}  // namespace kolbrix
