/*
 * Reads the quest pools and finds quests in them by name. Both look-ups go through `Pool`, which
 * turns a difficulty into its list.
 */
#include "core/data/QuestData.h"

#include "core/Lists.h"
#include "core/data/Field.h"

namespace kolbrix {

using Structs::QuestDifficulty;

const std::vector<QuestData::Quest>& QuestData::Pool(QuestDifficulty difficulty) const {
    // Static, because the function returns a reference and a value outside the enum still needs an
    // empty list that outlives the call.
    static const std::vector<Quest> none;
    switch (difficulty) {
        case QuestDifficulty::Easy: return easyQuests;
        case QuestDifficulty::Medium: return mediumQuests;
        case QuestDifficulty::Hard: return hardQuests;
    }
    return none;
}

QuestDifficulty QuestData::GetQuestDifficulty(std::string_view questId) const {
    // Pools are tried from easy to hard, so a name found in two of them counts as the easier.
    for (const auto difficulty : {QuestDifficulty::Easy, QuestDifficulty::Medium, QuestDifficulty::Hard}) {
        if (FindBy(Pool(difficulty), &Quest::name, questId)) return difficulty;
    }
    return QuestDifficulty::Easy;
}

int QuestData::GetQuestIndex(QuestDifficulty questDifficulty, std::string_view questId) const {
    // A failed search gives -1, which is raised to 0; callers can't tell it from a match on the
    // first quest.
    return std::max(0, IndexBy(Pool(questDifficulty), &Quest::name, questId));
}

void QuestData::Quest::Fields(Record& record) {
    FIELD(name);
    // The members of `questInfo` sit beside `name` in the record, not in a nested one.
    record("questType", questInfo.questType);
    record("minTarget", questInfo.minTarget);
    record("maxTarget", questInfo.maxTarget);
    record("rewardType", questInfo.rewardType);
    record("minReward", questInfo.minReward);
    record("maxReward", questInfo.maxReward);
}

void QuestData::Fields(Record& record) {
    FIELD(easyQuests);
    FIELD(mediumQuests);
    FIELD(hardQuests);
    FIELD(questBigRewards);
    // The file tells a quest's difficulty by the pool that it stands in.
    for (Quest& quest : mediumQuests) quest.questInfo.questDifficulty = QuestDifficulty::Medium;
    // These loops must follow the reading of the pools, as they mark the entries it put there.
    for (Quest& quest : hardQuests) quest.questInfo.questDifficulty = QuestDifficulty::Hard;
}

void QuestData::QuestBigReward::Fields(Record& record) {
    FIELD(name);
    FIELD(questType);
    FIELD(target);
    FIELD(bigReward);
    FIELD(reward);
    FIELD(difficulties);
}

}  // namespace kolbrix
