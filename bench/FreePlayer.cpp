/*
 * Plays a day as a user would, by tapping and dragging, and reads the profile to decide what to do
 * and to see whether it worked. PlayADay starts from the home screen, takes the free chest and the
 * gifts, then plays matches, and after each one claims rewards and improves the team. Tap goes
 * through Reach, which clears away screens until its target can be tapped, so pop-ups need no code
 * in the single steps. Where an expected result does not show, GiveUp throws.
 */
#include "FreePlayer.h"

#include <ranges>

#include "core/Lists.h"
#include "core/data/Content.h"
#include "core/profile/Managers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "match/Match.h"
#include "progression/career/CareerRewardItem.h"
#include "progression/career/CareerRoad.h"
#include "progression/career/PanelCareer.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

// With the free chest's, eight videos a day.
constexpr int kGiftVideos = 5;
constexpr int kMultiplyVideos = 2;

constexpr double kGlanceSeconds = 0.6;
constexpr double kVideoSeconds = 4;
/// By then any pop-up that greets a return to the home screen has come.
constexpr double kPopUpSeconds = 4;
constexpr double kLongestMatchSeconds = 600;
// In Reach this makes 200 * 0.6 = 120 seconds of waiting before it gives up.
constexpr int kMostTries = 200;

/// What to tap to be rid of a screen, by the end of its path. A chest itself is tapped to draw its next card.
constexpr std::array kWaysOut{"/close",         "/closeButton",      "/noThanksButton", "/acceptButton",
                              "/collectButton", "/getRewardsButton", "/laterButton",    "/PanelOpenChest"};

CardPlayer& CardOf(const PlayerInfo& footballer) {
    return *Profile().cardsManager->GetPlayerCard(footballer.ID);
}

/// The strongest first.
std::vector<const PlayerInfo*> OwnedFootballers() {
    std::vector<const PlayerInfo*> owned;
    for (const CardPlayer& card : Profile().cardsManager->listPlayerCards) {
        if (card.owned) owned.push_back(GameInfo().kolbrixData->GetPlayer(card.idCard));
    }
    // Strength is the average of the stats at the card's present level, so an upgrade can change
    // the order. Equals keep the order of the card list.
    std::ranges::stable_sort(owned, std::greater(), [](const PlayerInfo* footballer) {
        return CardPlayerStats::GetAverageStats(footballer->GetCardStats(CardOf(*footballer).level));
    });
    return owned;
}

/// Each rarity's tokens are kept for its strongest footballer who can still grow. Null when none can be paid for.
const PlayerInfo* NextUpgrade() {
    std::vector<Structs::CardRarity> reserved;
    for (const PlayerInfo* footballer : OwnedFootballers()) {
        const CardPlayer& card = CardOf(*footballer);
        const int cost = GameInfo().economySettings->GetUpgradeCard(card.level, footballer->Rarity()).cost;
        // A cost of 0 leaves the rarity free for the next footballer.
        if (cost == 0 || Contains(reserved, footballer->Rarity())) continue;
        if (card.CanUpgradeCard(*footballer) && cost <= Profile().gold()) return footballer;
        // This one cannot be paid for yet, so weaker footballers of the same rarity are passed
        // over from here on, even if they could be upgraded; other rarities are still tried.
        reserved.push_back(footballer->Rarity());
    }
    return nullptr;
}

Vec2 PixelOfMilestone(int milestone) {
    const Vec2 world = At(PanelCareer::instance->road->careerRewardItems, milestone)->GetNode().WorldPosition();
    const Vec2 point = MenuDirector::instance->uiCamera->WorldToScreen(world);
    // The camera counts y from the bottom and a tap from the top: 300 on a screen 1000 high
    // becomes 700.
    return {point.x, Screen::Get().Size().y - point.y};
}

}  // namespace

void FreePlayer::PlayADay() {
    Reach("buttonMatch");
    game_.Wait(kPopUpSeconds);
    TakeFreeChest();
    TakeGifts();
    for (int match = 0; match < kMatchesADay; ++match) {
        PlayMatch();
        OpenGoalsChests();
        ClaimCareerRewards();
        ClaimQuests();
        ImproveTeam();
    }
}

void FreePlayer::PlayMatch() {
    Tap("buttonMatch");
    if (!game_.WaitUntil([] { return match::Director().IsGameRunning(); })) GiveUp("kick off");
    // WaitUntil calls this again and again, and that is what makes the player act during the
    // match.
    const auto isOver = [this] {
        player_.Think();
        return match::Director().gameState == Structs::GAME_STATE::FINISH;
    };
    if (!game_.WaitUntil(isOver, kLongestMatchSeconds)) GiveUp("finish a match");

    Reach("PanelGameover/homeButton");
    // The video has to come before the tap on the home button, which leaves the panel that offers
    // it.
    if (match::Director().gameResult == Structs::GAME_RESULT::WIN_P1 && multipliedWins_ < kMultiplyVideos) {
        ++multipliedWins_;
        Watch("multiplyButton");
    }
    Tap("PanelGameover/homeButton");
    game_.Wait(kPopUpSeconds);
}

void FreePlayer::TakeFreeChest() {
    Tap("shopButton");
    Tap("pageButtonChests");
    if (Profile().freeChestAmount > 0) Watch("itemChestList/videoButton");
    Tap("PanelShop/closeButton");
}

void FreePlayer::TakeGifts() {
    Tap("rewardsButton");
    for (int video = 0; video < kGiftVideos; ++video) Watch("panelGifts/videoButton");
    Tap("PanelRewards/closeButton");
}

void FreePlayer::OpenGoalsChests() {
    const GoalsChestManager& track = *Profile().goalsChestManager;
    for (int opened = 0; track.isGoalsChestActive && track.HasFillGoals(); ++opened) {
        // Still filled after as many taps as there are chests: the taps have no effect, and
        // without this the loop would not end.
        if (opened == GoalsChestManager::kChestCount) GiveUp("open a goals chest");
        Tap("PanelMain/goalsChestButton/back");
    }
}

void FreePlayer::ClaimQuests() {
    const QuestManager& manager = *Profile().questsManager;
    // The number is fixed before claiming, as the claims below change what it counts.
    const auto due =
        std::ranges::count_if(manager.quests, [](const auto& quest) { return quest.IsComplete() && !quest.claimed; });
    if (due == 0) return;
    Tap("rewardsButton");
    Tap("questsButton");
    for (int quest = 0; quest < due; ++quest) Tap("questItems/claimButton");
    if (manager.GetQuestsCompleted() == Count(manager.quests) && !manager.questBigReward.claimed) {
        Tap("bigRewardClaimButton");
    }
    Tap("PanelRewards/closeButton");
}

void FreePlayer::ClaimCareerRewards() {
    const auto& milestones = GameInfo().careerData->careerPhases;
    const auto isClaimed = [](int index) -> bool { return At(Profile().careerManager->careerRewardsClaimed, index); };
    // The milestones have to be in rising order of cups, as the loop stops at the first that is
    // out of reach.
    for (int index = 0; index < Count(milestones) && At(milestones, index).unlockCups <= Profile().cups(); ++index) {
        if (isClaimed(index) || At(milestones, index).rewardType == Structs::RewardType::Stadium) continue;
        Tap("PanelMain/careerButton");
        // The screen opens where the player stands, which is never far from a reward just reached.
        game_.Tap(PixelOfMilestone(index));
        // The tap went to a computed place and not to a named button, so the profile is asked
        // whether it hit.
        if (!isClaimed(index)) GiveUp("claim milestone " + std::to_string(index));
        game_.Wait(kGlanceSeconds);
        Tap("PanelCareer/closeButton");
    }
}

void FreePlayer::ImproveTeam() {
    if (!NextUpgrade() && OwnedFootballers().front()->ID == Profile().selectedPlayer()) return;
    Tap("PanelMain/teamButton");
    while (const PlayerInfo* footballer = NextUpgrade()) {
        const int level = CardOf(*footballer).level;
        PickCard(*footballer);
        Tap("PanelTeam/upgradeButton");
        // After an upgrade without effect, NextUpgrade would answer the same footballer for ever.
        if (CardOf(*footballer).level == level) GiveUp("upgrade " + footballer->Name);
    }
    // Asked again, as the upgrades may have changed who is strongest. The list is a temporary, but
    // the footballers it points to are not part of it, so `best` outlives it.
    const PlayerInfo& best = *OwnedFootballers().front();
    if (best.ID != Profile().selectedPlayer()) {
        PickCard(best);
        Tap("PanelTeam/selectButton");
        if (best.ID != Profile().selectedPlayer()) GiveUp("select " + best.Name);
    }
    Tap("PanelTeam/closeButton");
}

void FreePlayer::PickCard(const PlayerInfo& footballer) {
    const std::string& club = GameInfo().kolbrixData->GetTeam(footballer.TeamId)->Name;
    const Vec2 nextClub = Reach("nextTeam").rect.Center();
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (game_.FindAll("PanelTeam/teamName").at(0).text != club) {
            game_.Tap(nextClub);
            continue;
        }
        game_.Wait(kGlanceSeconds);
        const Rect grid = game_.FindAll("playerScroll").at(0).rect;
        for (const Driver::UiNode& name : game_.FindAll("players/playerName")) {
            // A card scrolled out of view can still be listed, and a tap at its place would miss
            // it, so the centre of the name has to lie in the grid.
            if (name.text == footballer.Name && grid.Contains(name.rect.Center())) return game_.Tap(name.rect.Center());
        }
        // Scrolls by a quarter of the grid's height, from 0.6 to 0.35.
        game_.Drag(grid.At({0.5F, 0.6F}), grid.At({0.5F, 0.35F}), kGlanceSeconds);
    }
    GiveUp("find the card of " + footballer.Name);
}

Driver::UiNode FreePlayer::Reach(const std::string& names) {
    // The target is looked for before anything is dismissed, so a screen that already offers it
    // stays open.
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (const auto node = game_.FindTappable(names)) return *node;
        Dismiss();
        game_.Wait(kGlanceSeconds);
    }
    GiveUp("reach " + names);
}

// Taps at most one way out, the last in the list, and leaves it to Reach to look again. With none
// on screen it does nothing.
void FreePlayer::Dismiss() {
    const std::vector<Driver::UiNode> nodes = game_.Ui();
    for (const Driver::UiNode& node : std::views::reverse(nodes)) {
        const auto endsPath = [&node](const char* name) { return node.path.ends_with(name); };
        if (node.tappable && std::ranges::any_of(kWaysOut, endsPath)) return game_.Tap(node.rect.Center());
    }
}

void FreePlayer::Tap(const std::string& names) {
    game_.Tap(Reach(names).rect.Center());
    game_.Wait(2 * kGlanceSeconds);
}

void FreePlayer::Watch(const std::string& button) {
    const int watched = Profile().statisticsManager->videosViewed;
    Tap(button);
    // With the pause in Tap, the counter has 2 * 0.6 + 4 = 5.2 seconds to rise.
    game_.Wait(kVideoSeconds);
    if (Profile().statisticsManager->videosViewed == watched) GiveUp("watch the video of " + button);
}

void FreePlayer::GiveUp(const std::string& aim) {
    std::string message = "could not " + aim + "; tappable:";
    for (const Driver::UiNode& node : game_.Ui()) {
        if (node.tappable) message += ' ' + node.path;
    }
    throw std::runtime_error(message);
}

}  // namespace kolbrix
