#pragma once

#include <string>
#include <vector>

#include "core/data/QuestData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Countdown;
class Image;
class QuestItem;
class QuestItemBig;
class Text;

/// The day's quests, drawn anew at midnight and advanced by the hub's events; part of the profile. Progress is stored
/// with the next save, not by itself.
class QuestManager : public Component {
public:
    /// A mask has one entry for each quest of a pool: one of these.
    static constexpr int kFree = 0;
    static constexpr int kDrawn = -1;
    static constexpr int kAtRandom = -1;

    struct QuestProgression {
        Structs::QuestType questType{};
        std::string questId;
        int currentProgress = 0;
        bool claimed = false;
        int target = 0;
        Structs::RewardType rewardType{};
        int reward = 0;
        // For a quest that is bound to a club: the club, and the owned card that it was chosen by.
        std::string targetTeam;
        int targetPlayer = -1;

        bool IsComplete() const { return currentProgress >= target; }
        bool IsTeamBound() const;
        void Fields(Record& record);
    };

    std::vector<QuestProgression> quests;
    QuestProgression questBigReward;
    DateTime nextQuestsRefresh;
    std::vector<int> questMaskEasy;
    std::vector<int> questMaskMedium;
    std::vector<int> questMaskHard;

    /// Draws the day's quests. Does not save.
    void GenerateQuests();
    /// The same once midnight has passed, and saves. The profile asks on every frame.
    void RefreshIfDue();
    /// Makes the pool's quest at `index`, or a free one at random, and marks it in the mask.
    static QuestProgression CreateQuest(std::vector<int>& mask, const std::vector<QuestData::Quest>& pool, int index);
    /// Puts another quest of the same difficulty in this one's row. Does not save.
    void ReplaceQuest(std::string idQuest);
    /// Marks a quest, or the big reward, as claimed and pays it; nothing if it was claimed before. It is for the caller
    /// to see that it is complete.
    void ClaimQuest(std::string_view questId, bool isBigReward, const Node& rewardTransform);
    /// Pays and saves. Gold and gems burst from `rewardTransform`.
    static void GiveRewards(const QuestProgression& quest, const Node& rewardTransform);

    /// Fills the quests tab, hiding the rows that the day has no quest for.
    void SetupPanel(const std::vector<Handle<QuestItem>>& rows, QuestItemBig& bigRewardRow) const;
    /// The tab's step for each frame: `RefreshIfDue`, then the countdown and its ring.
    void UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown);

    int GetQuestsCompleted() const;
    /// Advances every quest of a type; one that is bound to a club, only while that club is in play.
    void CheckQuestProgress(Structs::QuestType type, int amount);
    void AddProgress(int index, int amount);

protected:
    void OnEnable() override;

private:
    std::vector<int>& MaskOf(Structs::QuestDifficulty difficulty);
    QuestProgression DrawQuest(Structs::QuestDifficulty difficulty);

    void OnStartMatch();
    void OnWinMatch();
    void OnVideoRewarded();
    void OnOpenChest();
    void OnUsePowerUp(int kind);
    void OnScoreGoal(bool isP1);
    void OnSpendGems(int amount);
};

}  // namespace kolbrix
