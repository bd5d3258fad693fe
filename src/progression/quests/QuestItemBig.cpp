/*
 * Shows the prize for the whole day's quests and the time left until the next ones. Each update
 * lets the QuestManager renew an expired day, then compares its refresh date with the one last
 * drawn. A difference has the rows drawn again, and Setup records the new date, which ends the
 * difference.
 */
#include "progression/quests/QuestItemBig.h"

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "progression/quests/PanelQuests.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void QuestItemBig::OnEnable() {
    Listen(EventsManager::OnUpdate, &QuestItemBig::OnUpdate);
}

void QuestItemBig::OnUpdate() {
    QuestManager& quests = *Profile().questsManager;
    quests.UpdateTimeText(*timeLeftText, *timerImage, countdown_);
    // Checked after UpdateTimeText, which may just have renewed the quests. Comparing dates also
    // catches a renewal that was started elsewhere, such as by PanelQuests::OnEnable.
    if (shownDay_ != quests.nextQuestsRefresh) RefreshQuestRows();
}

void QuestItemBig::Setup(const QuestManager::QuestProgression& bigReward, int questCount, int questsCompleted) {
    shownDay_ = Profile().questsManager->nextQuestsRefresh;
    const bool earned = questsCompleted >= questCount;
    bigRewardNotCompletedButton->SetActive(!earned);
    bigRewardProgressText->SetText(fmt::format("{}/{}", questsCompleted, questCount));
    bigRewardClaimButton->SetActive(earned);
    // An earned prize keeps its button after the claim, but marked as unavailable.
    bigRewardClaimButton->SetAvailable(!bigReward.claimed);
    bigRewardClaimButton->label->SetKey(bigReward.claimed ? "Quests_Claimed" : "Quests_Claim");
    questRewardVFX->SetActive(earned && !bigReward.claimed);

    ShowRewardIcon({bigReward.rewardType, bigReward.reward}, *bigRewardIcon, *chestTop);
    const auto chest = Structs::ChestOf(bigReward.rewardType);
    // A chest is shown by its name, anything else by its amount: a reward of 50 reads "x50".
    chestName->SetText(chest ? Tr("Reward_Chest" + NameOf(*chest)) : fmt::format("x{}", bigReward.reward));
}

void QuestItemBig::ClaimBigRewardQuest() {
    // The id plays no part here, because ClaimQuest goes straight to the big prize when
    // isBigReward is set.
    Profile().questsManager->ClaimQuest("", /*isBigReward=*/true, bigRewardClaimButton->GetNode());
    RefreshQuestRows();
}

void QuestItemBig::CheckProgressBigReward() {
    ShowToast("Label_CompleteMissions");
}

}  // namespace kolbrix
