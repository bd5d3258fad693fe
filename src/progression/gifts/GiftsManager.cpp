/*
 * Keeps the day's place on the track as a single index, which a paid gift moves on and a passed
 * midnight sets back to 0. `GiveReward` checks for itself that a gift is left, then pays, moves
 * the tab's bar and reports, in that order.
 */
#include "progression/gifts/GiftsManager.h"

#include "core/Lists.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GiftsData.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "progression/gifts/PanelGifts.h"
#include "progression/gifts/PanelRewards.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/Reminders.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

void GiftsManager::GenerateGifts() {
    dailyVideoIndex = 0;
    nextGiftsRefresh = DateTime::Now().NextMidnight();
    RemindAt(Notifications::kDailyGifts, nextGiftsRefresh);
}

void GiftsManager::RefreshIfDue() {
    if (nextGiftsRefresh >= DateTime::Now()) return;
    GenerateGifts();
    Profile().Save();
}

bool GiftsManager::HasVideos() const {
    // With 10 gifts, an index of 0 to 9 has one to pay, and 10 means that the day's track is
    // finished.
    return dailyVideoIndex < Count(GameInfo().giftsData->giftPhases);
}

void GiftsManager::UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown) {
    // Comes first, or the time left could turn negative once midnight has passed.
    RefreshIfDue();
    countdown.ShowDay(timeLeftText, timerImage, nextGiftsRefresh - DateTime::Now());
}

void GiftsManager::GiveReward(const Node& rewardTransform) {
    using Structs::RewardType;
    if (!HasVideos()) return;
    const GiftsData::GiftPhase& gift = At(GameInfo().giftsData->giftPhases, dailyVideoIndex);
    const RewardType type = gift.rewardType;
    // The step and the payment belong to one save, so that neither is stored without the other.
    SaveTogether([&] {
        ++dailyVideoIndex;
        // A gift cannot say which kind of accessory it is.
        if (type != RewardType::Accesory) {
            GrantReward({type, gift.amountReward, gift.idCard}, rewardTransform.WorldPosition());
        }
    });
    // For these the bar moves on once the player has accepted them.
    const bool isRevealed = Structs::TokenRarityOf(type) || type == RewardType::Player || type == RewardType::PowerUp;
    if (!isRevealed) PanelRewards::instance->panelGifts->UpdateBar();

    // The index has already moved on, so the day's first gift is reported as 1 and "GIFTS_1".
    SetAnalytics(INT_PARAMS::daily_video_number, dailyVideoIndex);
    AnalyticsManager::instance->VideoRewardCompleted();
    ReportReward(NameOf(type), gift.amountReward, "GIFTS_" + std::to_string(dailyVideoIndex));
}

}  // namespace kolbrix
