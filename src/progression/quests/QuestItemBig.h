#pragma once

#include "progression/quests/QuestManager.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class PushButton;

/// The prize for completing all of the day's quests, with the countdown to the next ones. It has the rows drawn again
/// when they come.
class QuestItemBig : public Component {
public:
    void Build();

    void Setup(const QuestManager::QuestProgression& bigReward, int questCount, int questsCompleted);
    void ClaimBigRewardQuest();
    static void CheckProgressBigReward();

protected:
    void OnEnable() override;

private:
    void OnUpdate();

    Handle<Image> bigRewardIcon;
    Handle<Image> chestTop;
    Handle<Text> chestName;
    Handle<Node> questRewardVFX;
    Handle<PushButton> bigRewardClaimButton;
    Handle<PushButton> bigRewardNotCompletedButton;
    Handle<Text> bigRewardProgressText;
    Handle<Text> timeLeftText;
    Handle<Image> timerImage;

    /// The midnight that ends the day on show.
    DateTime shownDay_;
    Countdown countdown_;
};

}  // namespace kolbrix
