#pragma once

#include "progression/quests/QuestManager.h"

namespace kolbrix {

class CanvasGroup;
class PushButton;

/// One quest's row: what to do, how far along it is, and the button that claims or replaces it.
class QuestItem : public Component {
public:
    void Build();

    void Setup(const QuestManager::QuestProgression& quest);
    void ClaimReward();
    /// Plays a video, which replaces the quest unless videos are what it asks for.
    void ReplaceQuest();

private:
    void OnGetReward();

    /// A copy, as it was at the last `Setup`.
    QuestManager::QuestProgression questProgression;

    Handle<Image> questIcon;
    Handle<Text> questName;
    Handle<Image> questFillAmount;
    Handle<Text> questFillText;
    Handle<Image> questRewardIcon;
    Handle<Text> questRewardText;
    Handle<Node> questRewardVFX;
    Handle<CanvasGroup> claimButtonBack;
    Handle<PushButton> claimButton;
    Handle<PushButton> videoButton;
    Handle<Node> videoShine;
};

}  // namespace kolbrix
