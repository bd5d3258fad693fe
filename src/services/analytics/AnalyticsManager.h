#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The game-event sink: economy, progress, matches, ads and the first-time-user funnel. Each method
/// sends the balances, the device facts and the keys named beside it, which the caller has written
/// to PersistentDataObject. It lasts the whole run, has no gate, and never throws.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    void FirstOpen();
    void TutorialBegin();
    /// Reports, and saves as reported, each step after the last reported one up to `step_number`.
    void FtueStepEvent();
    void TutorialComplete();

    void SpendVirtualCurrency();  ///< virtual_currency_name, value, item_name
    void EarnVirtualCurrency();   ///< virtual_currency_name, reward_amount, source_id
    void RewardObtained();        ///< reward_type, reward_amount, source_id
    void OfferBought();           ///< offer_id
    void OpenChest();             ///< chest_name
    void LevelUp();               ///< player_id, level

    /// player_id, level_id, card_level, difficulty, is_event, event_match, event_rival
    void LevelStart();
    void LevelEnd();  ///< Those of LevelStart, then score_p1, score_p2, success

    void OptionAd();  ///< ad_name
    /// ad_name, ad_type. `state`: 1 watched, 0 failed to load, -1 left without the reward.
    void AdView(int state);
    void VideoRewardCompleted();  ///< daily_video_number

    void MissionCompleted();  ///< quest_id, quest_difficulty
    void RateUs();            ///< rate_state
    void Feedback();          ///< feedback_text
    void UseGui();            ///< gui_id
    void SupportTeam();       ///< team_id

private:
    void Awake() override { ClaimInstance(); }
};

}  // namespace kolbrix
