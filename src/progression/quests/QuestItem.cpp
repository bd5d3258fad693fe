/*
 * Shows one quest and passes its two buttons on to the QuestManager. Setup keeps a copy of the
 * quest, and the click handlers use that copy to name the quest they act on. After a claim or a
 * video the handlers have all rows drawn again, which brings a fresh copy back through Setup.
 */
#include "progression/quests/QuestItem.h"

#include <fmt/core.h>

#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "progression/quests/PanelQuests.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "ui/kit/Palette.h"
#include "ui/kit/PushButton.h"

namespace kolbrix {
namespace {

using Structs::QuestType;

constexpr const char* kAdName = "CHANGEQUEST";
constexpr float kClaimedAlpha = 0.5F;

std::string TitleOf(const QuestManager::QuestProgression& quest) {
    const std::string key = "Mission_" + NameOf(quest.questType);
    // The title of a team quest names the club, so its target appears only in the progress text.
    if (quest.IsTeamBound()) return Tr(key, "#", GameInfo().kolbrixData->GetTeam(quest.targetTeam)->Name);
    // The singular text is optional. With a target of 1 and no "_One" entry, the general text is
    // used with the number 1.
    const bool isSingular = quest.target == 1 && Localization::Get().Has(key + "_One");
    return isSingular ? Tr(key + "_One") : Tr(key, "#", quest.target);
}

}  // namespace

void QuestItem::Setup(const QuestManager::QuestProgression& quest) {
    questProgression = quest;
    const bool complete = quest.IsComplete();
    questIcon->SetSprite("IconQuest" + NameOf(quest.questType));
    questName->SetText(TitleOf(quest));
    // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0.
    questFillAmount->fillAmount = static_cast<float>(quest.currentProgress) / static_cast<float>(quest.target);
    questFillAmount->color = complete ? palette::kGreen : palette::kBlue;
    questFillText->SetText(fmt::format("{}/{}", quest.currentProgress, quest.target));
    questRewardIcon->SetSprite(NameOf(quest.rewardType));
    questRewardText->SetNumber(quest.reward);

    const bool asksForVideos = quest.questType == QuestType::WatchVideos;
    videoButton->label->SetKey(asksForVideos ? "Label_Get" : "Button_Change");
    videoShine->SetActive(asksForVideos);
    videoButton->SetActive(!complete && !quest.claimed);

    // Stays on after the claim, but faded and not clickable, as a mark that the reward was taken.
    claimButton->SetActive(complete || quest.claimed);
    claimButton->interactable = !quest.claimed;
    claimButton->label->SetKey(quest.claimed ? "Quests_Claimed" : "Quests_Claim");
    claimButtonBack->alpha = quest.claimed ? kClaimedAlpha : 1;
    questRewardVFX->SetActive(complete && !quest.claimed);
    ReportAdOffered(kAdName);
}

void QuestItem::ClaimReward() {
    // The icon's node goes along because the reward is shown coming from its position.
    Profile().questsManager->ClaimQuest(questProgression.questId, /*isBigReward=*/false, questRewardIcon->GetNode());
    RefreshQuestRows();
}

void QuestItem::ReplaceQuest() {
    WatchRewardedVideo(*this, kAdName, [this] { OnGetReward(); });
}

void QuestItem::OnGetReward() {
    // A quest that asks for videos stays in place. Its progress comes from
    // QuestManager::OnVideoRewarded, which listens for the rewarded video itself.
    if (questProgression.questType != QuestType::WatchVideos) {
        Profile().questsManager->ReplaceQuest(questProgression.questId);
    }
    // What a video has earned must outlast a kill.
    Profile().Save();
    // Comes last, since it calls Setup and so overwrites the copy that was used above.
    RefreshQuestRows();
}

}  // namespace kolbrix
