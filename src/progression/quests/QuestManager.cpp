/*
 * Draws the day's quests, counts the player's progress on them from game events and pays out their
 * rewards. Quests come from three pools by difficulty, and each pool has a mask of the entries
 * already drawn, under the same indices. Events pass through CheckQuestProgress, which adds to the
 * quests of that type. A day lasts until midnight, and RefreshIfDue, called by the panels and the
 * countdown, replaces the quests, the masks and the big prize together.
 */
#include "progression/quests/QuestManager.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "engine/base/Random.h"
#include "progression/quests/QuestItem.h"
#include "progression/quests/QuestItemBig.h"
#include "services/ads/AdsBridge.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/menu/PanelMenu.h"
#include "ui/menu/PanelPrepareMatch.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::QuestDifficulty;
using Structs::QuestType;
using Structs::RewardType;

// Larger targets read better as round numbers.
constexpr int kTargetStep = 5;

// Picks among the entries not yet drawn. When the whole pool has been drawn, any entry may come
// again, so a draw still has a result.
int DrawFreeIndex(const std::vector<int>& mask) {
    std::vector<int> free;
    for (int i = 0; i < Count(mask); ++i) {
        if (At(mask, i) != QuestManager::kDrawn) free.push_back(i);
    }
    return free.empty() ? Random::Game().Range(0, Count(mask)) : Random::Game().Pick(free);
}

int DrawTarget(const QuestData::QuestInfo& info) {
    // The 1 makes the largest target possible, since the upper end of the range is left out.
    const int target = Random::Game().Range(info.minTarget, info.maxTarget + 1);
    // Rounds down to a multiple of 5: 17 becomes 17 / 5 * 5 = 15, while 4 stays as it is.
    return target > kTargetStep ? target / kTargetStep * kTargetStep : target;
}

// The reward grows in line with the target. For targets of 10 to 30 and rewards of 50 to 150, a
// target of 15 gives t = 5 / 20 = 0.25 and a reward of 75. A quest with one fixed target pays the
// minimum, which also avoids dividing by zero.
int RewardFor(const QuestData::QuestInfo& info, int target) {
    const int span = info.maxTarget - info.minTarget;
    const float t = span > 0 ? static_cast<float>(target - info.minTarget) / static_cast<float>(span) : 0;
    return RoundToInt(Lerp(static_cast<float>(info.minReward), static_cast<float>(info.maxReward), t));
}

/// The other kinds would need to name a card or an item, which a quest cannot.
bool IsPayable(RewardType type) {
    return type == RewardType::Gold || type == RewardType::Gems || Structs::TokenRarityOf(type) ||
           Structs::ChestOf(type);
}

}  // namespace

bool QuestManager::QuestProgression::IsTeamBound() const {
    return questType == QuestType::PlayPlayerTeamMatch || questType == QuestType::WinPlayerTeamMatch;
}

// What the profile stores of a quest. A new member has to be listed here to be stored with the
// rest.
void QuestManager::QuestProgression::Fields(Record& record) {
    FIELD(questType);
    FIELD(questId);
    FIELD(currentProgress);
    FIELD(claimed);
    FIELD(target);
    FIELD(rewardType);
    FIELD(reward);
    FIELD(targetTeam);
    FIELD(targetPlayer);
}

void QuestManager::OnEnable() {
    Listen(EventsManager::OnStartMatch, &QuestManager::OnStartMatch);
    Listen(EventsManager::OnWinMatch, &QuestManager::OnWinMatch);
    Listen(AdsBridge::OnGetReward, &QuestManager::OnVideoRewarded);
    Listen(EventsManager::OnOpenChest, &QuestManager::OnOpenChest);
    Listen(EventsManager::OnUsePowerUp, &QuestManager::OnUsePowerUp);
    Listen(EventsManager::OnGoal, &QuestManager::OnScoreGoal);
    Listen(EventsManager::OnSpendGems, &QuestManager::OnSpendGems);
}

void QuestManager::GenerateQuests() {
    const QuestData& data = *GameInfo().questData;
    // Until the tutorial is done the day is the first one in the list, so newcomers do not get a
    // random one.
    const QuestData::QuestBigReward& day =
        Profile().tutorialDone ? Random::Game().Pick(data.questBigRewards) : data.questBigRewards.front();
    // The masks take the size of their pools and start out free, so yesterday's quests can be
    // drawn again. This has to come before the first CreateQuest, which marks its entry.
    questMaskEasy.assign(data.easyQuests.size(), kFree);
    questMaskMedium.assign(data.mediumQuests.size(), kFree);
    questMaskHard.assign(data.hardQuests.size(), kFree);

    // The first quest of the day is a fixed one from the easy pool.
    quests = {CreateQuest(questMaskEasy, data.easyQuests, QuestData::kFirstQuestIndex)};
    // Starts at 1 because the fixed quest stands for row 0: a day with three difficulties gets
    // that one and two drawn ones.
    for (std::size_t row = 1; row < day.difficulties.size(); ++row) quests.push_back(DrawQuest(day.difficulties[row]));
    // A whole new value, so the progress and the claim of the day before do not carry over.
    questBigReward = {.questType = day.questType,
                      .questId = day.name,
                      .target = day.target,
                      .rewardType = day.bigReward,
                      .reward = day.reward};
    nextQuestsRefresh = DateTime::Now().NextMidnight();
}

void QuestManager::RefreshIfDue() {
    if (nextQuestsRefresh >= DateTime::Now()) return;
    GenerateQuests();
    Profile().Save();
}

// Takes the entry at `index`, or a free one for kAtRandom, and marks it as drawn. `mask` and
// `pool` must belong to the same difficulty, because one index serves both.
QuestManager::QuestProgression QuestManager::CreateQuest(std::vector<int>& mask,
                                                         const std::vector<QuestData::Quest>& pool, int index) {
    if (index == kAtRandom) index = DrawFreeIndex(mask);
    At(mask, index) = kDrawn;
    const auto& [name, info] = At(pool, index);
    QuestProgression quest{
        .questType = info.questType, .questId = name, .target = DrawTarget(info), .rewardType = info.rewardType};
    // Worked out from the rounded target, so the reward fits the number the player sees.
    quest.reward = RewardFor(info, quest.target);
    if (quest.IsTeamBound()) {
        // The club comes from a card the player owns, so a team quest names the club of one of
        // their own players.
        quest.targetPlayer = Profile().cardsManager->GetRandomPlayerOwned().idCard;
        quest.targetTeam = GameInfo().kolbrixData->GetPlayer(quest.targetPlayer)->TeamId;
    }
    return quest;
}

// Swaps the quest for another of the same difficulty, with its progress starting over. The id is
// taken by value, so it stays intact even if it came from the quest being overwritten. Saving is
// left to the caller, as in QuestItem::OnGetReward.
void QuestManager::ReplaceQuest(std::string idQuest) {
    const QuestData& data = *GameInfo().questData;
    const QuestDifficulty difficulty = data.GetQuestDifficulty(idQuest);
    for (QuestProgression& quest : quests) {
        if (quest.questId != idQuest) continue;
        quest = DrawQuest(difficulty);
        // Freed only now, so that a quest is never replaced by itself.
        At(MaskOf(difficulty), data.GetQuestIndex(difficulty, idQuest)) = kFree;
        PlaySfx(&SoundBank::replaceQuest);
    }
}

void QuestManager::ClaimQuest(std::string_view questId, bool isBigReward, const Node& rewardTransform) {
    QuestProgression* quest = isBigReward ? &questBigReward : FindBy(quests, &QuestProgression::questId, questId);
    // An unknown id or a second claim does nothing, so a repeated click pays once.
    if (!quest || quest->claimed) return;
    // Marked before the reward is given, so a save made along the way already holds the claim.
    quest->claimed = true;
    GiveRewards(*quest, rewardTransform);
    // The match panel is closed if it exists. It is not created just for this.
    if (isBigReward) HideIfMade<PanelPrepareMatch>();
}

void QuestManager::GiveRewards(const QuestProgression& quest, const Node& rewardTransform) {
    SaveTogether([&] {
        if (!IsPayable(quest.rewardType)) return;
        // The reward starts from the place on screen of the node that was passed in.
        GrantReward({quest.rewardType, quest.reward}, rewardTransform.WorldPosition(), Reveal::No);
    });
    SetAnalytics(STRING_PARAMS::quest_id, quest.questId);
    SetAnalytics(STRING_PARAMS::quest_difficulty, NameOf(GameInfo().questData->GetQuestDifficulty(quest.questId)));
    AnalyticsManager::instance->MissionCompleted();
    ReportReward(NameOf(quest.rewardType), quest.reward, "MISSION_ID_" + quest.questId);
}

void QuestManager::SetupPanel(const std::vector<Handle<QuestItem>>& rows, QuestItemBig& bigRewardRow) const {
    for (int i = 0; i < Count(rows); ++i) {
        // Rows beyond the number of quests are hidden, and those are not set up.
        At(rows, i)->SetActive(HasIndex(quests, i));
        if (HasIndex(quests, i)) At(rows, i)->Setup(At(quests, i));
    }
    bigRewardRow.Setup(questBigReward, Count(quests), GetQuestsCompleted());
}

void QuestManager::UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown) {
    // Comes first, so the time left is counted to the new midnight and not to one that has passed.
    RefreshIfDue();
    countdown.ShowDay(timeLeftText, timerImage, nextQuestsRefresh - DateTime::Now());
}

// Returns a reference, because the callers mark and free entries in the mask itself. Any
// difficulty other than hard and medium counts as easy.
std::vector<int>& QuestManager::MaskOf(QuestDifficulty difficulty) {
    if (difficulty == QuestDifficulty::Hard) return questMaskHard;
    return difficulty == QuestDifficulty::Medium ? questMaskMedium : questMaskEasy;
}

QuestManager::QuestProgression QuestManager::DrawQuest(QuestDifficulty difficulty) {
    return CreateQuest(MaskOf(difficulty), GameInfo().questData->Pool(difficulty), kAtRandom);
}

int QuestManager::GetQuestsCompleted() const {
    // Claimed quests still count, since a claim leaves their progress untouched. Claiming a row
    // therefore does not take the big prize away.
    return static_cast<int>(std::ranges::count_if(quests, &QuestProgression::IsComplete));
}

// Advances each quest of this type, so two quests of one type both gain from a single event. A
// team quest gains only while its club is the selected team.
void QuestManager::CheckQuestProgress(QuestType type, int amount) {
    for (int i = 0; i < Count(quests); ++i) {
        const QuestProgression& quest = At(quests, i);
        const bool withItsClub = !quest.IsTeamBound() || quest.targetTeam == Profile().selectedTeam;
        if (quest.questType == type && withItsClub) AddProgress(i, amount);
    }
}

void QuestManager::AddProgress(int index, int amount) {
    QuestProgression& quest = At(quests, index);
    // Capped at the target: at 8 of 10, spending 5 gems leads to 10 and not 13. A completed quest
    // no longer changes.
    if (!quest.IsComplete()) quest.currentProgress = std::min(quest.currentProgress + amount, quest.target);
}

void QuestManager::OnStartMatch() {
    CheckQuestProgress(QuestType::PlayMatch, 1);
    // One match can serve both kinds of quest: a match with the right club advances a general
    // quest and a team quest.
    CheckQuestProgress(QuestType::PlayPlayerTeamMatch, 1);
}

void QuestManager::OnWinMatch() {
    CheckQuestProgress(QuestType::WinMatch, 1);
    CheckQuestProgress(QuestType::WinPlayerTeamMatch, 1);
}

void QuestManager::OnVideoRewarded() {
    CheckQuestProgress(QuestType::WatchVideos, 1);
}

void QuestManager::OnOpenChest() {
    CheckQuestProgress(QuestType::OpenChest, 1);
}

void QuestManager::OnUsePowerUp(int /*kind*/) {
    CheckQuestProgress(QuestType::UsePowerUps, 1);
}

void QuestManager::OnScoreGoal(bool isP1) {
    // Goals reported with isP1 set are left out, just as in GoalsChestManager::AddGoals.
    if (!isP1) CheckQuestProgress(QuestType::Goals, 1);
}

void QuestManager::OnSpendGems(int amount) {
    // Counts the gems spent and not the purchases, so one event may complete the quest.
    CheckQuestProgress(QuestType::SpendGems, amount);
}

}  // namespace kolbrix
