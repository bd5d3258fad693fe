/*
 * Opens chests of set or random contents and checks the rewards, the opening show and what stays
 * saved. The rewards are fixed and paid when the chest opens, and the taps afterwards only play
 * them out, so the tests read the profile before and after tapping. The usual path is to open, tap
 * through the cards, pass the offer of an extra card, reach the results and collect. Tests that
 * need exact amounts first empty the free chest and fill it, which must be done before Open.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/data/GameInfoManager.h"
#include "core/profile/ChestManager.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/PanelOpenChest.h"
#include "support/Chests.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Structs::ChestType;

class ChestOpeningTest : public HomeTest {
protected:
    static void Open(ChestType type, Action action = {}) { PanelOpenChest::instance->ShowChest(type, "", action); }

    /// The free chest's contents, emptied for the test to fill.
    static ChestData::ChestInfo& EmptyFreeChest() { return GameInfo().chestData->chests[0].stadiums[0] = {}; }

    static int CardsReceived() {
        int cards = 0;
        // Adds up tokens over all footballers, so a test need not know which card was drawn.
        for (const CardPlayer& card : Profile().cardsManager->listPlayerCards) cards += card.tokens;
        return cards;
    }

    void TapAndWait(double seconds) {
        Tap("PanelOpenChest");
        Wait(seconds);
    }
};

TEST_F(ChestOpeningTest, IsPaidBeforeItIsSeenAndRunsItsActionOnce) {
    LaunchHome();
    // Equal bounds take the chance out of the amount.
    EmptyFreeChest().gold = {.hasReward = true, .min = 250, .max = 250};
    Open(ChestType::Free);
    // Relaunches before a single tap, so the 250 can only be there if it was saved on opening.
    LaunchHome();
    EXPECT_EQ(Profile().gold(), 1250);

    EmptyFreeChest().gold = {.hasReward = true, .min = 250, .max = 250};
    int taken = 0;
    Open(ChestType::Free, [&taken] { ++taken; });
    Wait(1.1);
    Shot("chest-closed");
    TapAndWait(2.1);
    // The number is still counting up here and must reach 1500 within the next second.
    EXPECT_LT(std::stoi(TextOf("progressAmountText")), 1500);
    Wait(1);
    EXPECT_EQ(TextOf("progressAmountText"), "1500");
    EXPECT_EQ(TextOf("cardsLeftText"), "0");

    ASSERT_TRUE(TapChestUntil(*game, "getRewardsButton"));
    EXPECT_EQ(taken, 0);
    // The place is noted first, so the second tap lands there even if the button is gone by then.
    // The action must still run once.
    const Vec2 button = game->FindTappable("getRewardsButton")->rect.Center();
    game->Tap(button);
    game->Tap(button);
    Wait(1);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(IsShown("PanelOpenChest"));
    EXPECT_EQ(Counter("gold"), 1500);
}

TEST_F(ChestOpeningTest, MashingStopsAtTheOfferWithOneCardOnStage) {
    LaunchHome();
    Open(ChestType::Legendary);
    const int received = CardsReceived();
    const std::size_t lines = ChestManager::instance->currentRewards.size();
    // Far more taps than there are cards, with no pause between them. They must neither skip the
    // offer nor leave several cards on stage.
    for (int taps = 0; taps < 200; ++taps) Tap("PanelOpenChest");
    ASSERT_TRUE(WaitFor("noThanksButton"));
    Shot("chest-offer");
    EXPECT_EQ(game->FindAll("geoCard/backCard").size(), 1U);
    EXPECT_FALSE(IsShown("geoCard/frontCard"));

    ASSERT_TRUE(TapChestUntil(*game, "getRewardsButton"));
    Wait(1);
    Shot("chest-results");
    // Nothing was taken from the offer, so tapping through must not have added a card or a line.
    EXPECT_EQ(CardsReceived(), received);
    EXPECT_EQ(ChestManager::instance->currentRewards.size(), lines);
}

TEST_F(ChestOpeningTest, TheExtraCardTakesAWholeVideoAndIsSavedAtOnce) {
    LaunchHome();
    Open(ChestType::Free);
    const int before = CardsReceived();
    ASSERT_TRUE(TapChestUntil(*game, "panelExtraCard/videoButton"));
    Tap("panelExtraCard/videoButton");
    // Closes the video early, which must give no card and leave the offer open for another try.
    Tap("AdCard/close");
    Wait(1);
    EXPECT_EQ(CardsReceived(), before);

    Tap("panelExtraCard/videoButton");
    Wait(4);
    if (CanTap("AdCard/close")) Tap("AdCard/close");
    Wait(2);
    // The extra card is added at the end of the rewards, after those the chest already held.
    const int extra = ChestManager::instance->currentRewards.back().amountReward;
    EXPECT_EQ(TextOf("geoCard/quantityText"), "+" + std::to_string(extra));
    EXPECT_FALSE(IsShown("panelExtraCard"));
    ASSERT_TRUE(TapChestUntil(*game, "getRewardsButton"));
    // Relaunches without collecting, so the extra card has to be in the saved profile already.
    LaunchHome();
    EXPECT_EQ(CardsReceived(), before + extra);
}

TEST_F(ChestOpeningTest, ACardFillsItsBarBreaksItsLockOrTurnsIntoTokens) {
    struct Case {
        int held;
        int found;
        bool unlocks;
        // What the label reads when the card has finished: progress towards ten, or the tokens
        // gained from cards beyond that.
        std::string lastLabel;
        // The amounts in the results, one for each row.
        std::vector<std::string> quantities;
    };
    // Ten cards unlock a common footballer.
    const Case cases[] = {
        {2, 4, false, "6/10", {"+4"}},
        {6, 4, true, "10/10", {"+4"}},
        {6, 7, true, "+3", {"+4", "+3"}},
        {10, 5, false, "+5", {"+5"}},
    };
    LaunchHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLabel);
        // Every other footballer gets the same count, so it does not matter which one the chest
        // draws.
        for (CardPlayer& card : Profile().cardsManager->listPlayerCards) {
            if (card.idCard == kStar) continue;
            card.tokens = c.held;
            card.owned = c.held >= 10;
            card.level = card.owned ? 1 : 0;
        }
        // A single slot puts all the found cards on one footballer.
        EmptyFreeChest().cards.commons = {.amount = c.found, .slotMin = 1, .slotMax = 1};
        Open(ChestType::Free);
        TapAndWait(3.6);
        Shot("chest-card-" + std::to_string(c.held + c.found));
        // The lock is still there at this point even when the card is about to unlock, and only a
        // footballer already owned has none.
        EXPECT_EQ(IsShown("lockParent/lock"), c.held < 10);
        Wait(3);
        EXPECT_EQ(IsShown("newCardText"), c.unlocks);
        EXPECT_EQ(TextOf("progressAmountText"), c.lastLabel);

        ASSERT_TRUE(TapChestUntil(*game, "getRewardsButton"));
        std::vector<std::string> quantities;
        for (const auto& label : game->FindAll("tableResult/quantityText")) quantities.push_back(label.text);
        EXPECT_EQ(quantities, c.quantities);
        // The footballer's head belongs to rows of real cards, so it is missing when everything
        // became tokens.
        EXPECT_EQ(IsShown("tableResult/headRender"), c.held < 10);
        ASSERT_TRUE(CollectChest(*game));
    }
}

TEST_F(ChestOpeningTest, ReportsWhatStayedCardsAndWhatBecameTokensApart) {
    LaunchHome();
    ChestData::ChestInfo& contents = EmptyFreeChest();
    contents.gold = {.hasReward = true, .min = 250, .max = 250};
    // No cards are held yet, so of the 13 in the one slot ten stay cards and three become tokens.
    contents.cards.commons = {.amount = 13, .slotMin = 1, .slotMax = 1};
    Open(ChestType::Free);

    std::vector<std::string> reported;
    std::ifstream log(dataFolder.Path() + "/analytics/game.jsonl");
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json params = nlohmann::json::parse(line).at("params");
        // Lines from other sources, or with none at all, do not belong to this chest.
        if (params.value("source_id", "") != "CHEST_Free") continue;
        // Cards and currencies name their kind in different fields, so the second is the fallback
        // for the first.
        const std::string kind = params.value("reward_type", params.value("virtual_currency_name", ""));
        reported.push_back(kind + " " + params.at("reward_amount").dump());
    }
    EXPECT_THAT(reported, testing::ElementsAre("SoftCurrency 250", "Card 10", "CommonTokens 3"));
}

TEST_F(ChestOpeningTest, CanBeOpenedWhileTheMenuIsHidden) {
    LaunchHome();
    // The chest has to run its show and take taps even though the menu's root is inactive.
    MenuRoot().SetActive(false);
    Open(ChestType::Free);
    EXPECT_TRUE(CollectChest(*game));
}

TEST_F(ChestOpeningTest, PowerUpChestsOfferNoExtraCard) {
    LaunchHome();
    Open(ChestType::PowerUp);
    TapAndWait(3);
    Shot("chest-power-up");
    // Plain taps stop at the offer of an extra card, so reaching the summary with them alone shows
    // that there was none. The limit of 20 keeps a stuck chest from looping forever.
    for (int taps = 0; taps < 20 && !IsShown("summaryWindow"); ++taps) TapAndWait(1.5);
    EXPECT_TRUE(WaitFor("getRewardsButton", 5));
}

TEST_F(ChestOpeningTest, AnEmptyChestGoesToTheResultsAndMayBeFollowedByAnother) {
    LaunchHome();
    EmptyFreeChest();
    // The action opens the next chest while the first is being closed, and closing must not take
    // the new one with it.
    Open(ChestType::Free, [] { Open(ChestType::Players); });
    // No tap on the chest comes first, because with nothing inside the results are shown straight
    // away.
    Tap("getRewardsButton");
    Wait(2);
    EXPECT_TRUE(IsShown("PanelOpenChest/geoChest/chestBase"));
    EXPECT_TRUE(CollectChest(*game));
    EXPECT_FALSE(IsShown("PanelOpenChest"));
}

TEST_F(ChestOpeningTest, ATapDuringTheDropOpensTheLidWhileTheChestLandsAndAChestOnItsWayOutIgnoresTaps) {
    LaunchHome();
    Open(ChestType::Free);
    Wait(0.2);
    Tap("PanelOpenChest");
    ChestController& chest = *PanelOpenChest::instance->geoChest->GetInChildren<ChestController>();
    // The phase changes with the tap itself, before the lid has visibly moved.
    EXPECT_EQ(chest.phase, ChestController::ChestPhase::IdleOpen);
    const float chestHeight = chest.GetNode().WorldPosition().y;
    const float lidHeight = chest.top->WorldPosition().y;
    Wait(0.3);
    // Both moves run together: the chest is still dropping while its lid rises.
    EXPECT_LT(chest.GetNode().WorldPosition().y, chestHeight);
    EXPECT_GT(chest.top->WorldPosition().y, lidHeight);
    Wait(1.5);
    // The early tap must not leave the chest hanging short of its resting place.
    EXPECT_NEAR(chest.GetNode().WorldPosition().y, ChestController::kRestHeight, 0.01F);

    // Sets the phase by hand, so DoNext can be tried on a leaving chest. Phase, position and card
    // count must all stay as they were.
    chest.phase = ChestController::ChestPhase::Out;
    const Vec2 at = chest.GetNode().WorldPosition();
    const std::string shown = TextOf("cardsLeftText");
    chest.DoNext();
    Wait(1);
    EXPECT_EQ(chest.phase, ChestController::ChestPhase::Out);
    EXPECT_EQ(chest.GetNode().WorldPosition(), at);
    EXPECT_EQ(TextOf("cardsLeftText"), shown);
}

}  // namespace
}  // namespace kolbrix
