/*
 * Shows one gift of the day's track by comparing its index with the number of gifts earned: lower
 * is earned, equal is next, higher is still ahead. A tap only explains that state with a toast; it
 * starts no video.
 */
#include "progression/gifts/GiftRewardItem.h"

#include "core/audio/Sound.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/gifts/GiftsManager.h"
#include "ui/menu/MenuDirector.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

/// A chest's picture has more margin than an icon.
constexpr float kChestScale = 1.25F;
constexpr Color kEarnedTint = Color::Hex(0x8A84B4);

}  // namespace

void GiftRewardItem::Setup(int giftIndex, const GiftsData::GiftPhase& giftPhase) {
    index = giftIndex;
    const auto [type, amount, id] = giftPhase;
    number->SetNumber(index + 1);
    rewardAmount->SetText(amount > 1 ? "x" + std::to_string(amount) : "");
    ShowRewardIcon({type, amount, id}, *rewardIcon, *chestTop);
    // Has to follow `ShowRewardIcon`, since the lid's state decides the scale.
    rewardIcon->GetNode().scale = Vec2(chestTop->IsActive() ? kChestScale : 1);

    const int earned = Profile().giftsManager->dailyVideoIndex;
    // With 2 earned, tiles 0 and 1 get the check and the tint, tile 2 gets the frame but keeps its
    // lock, and tile 3 has the lock alone.
    unlockedIcon->SetActive(index < earned);
    lockedIcon->SetActive(index >= earned);
    nextFrame->SetActive(index == earned);
    face->tint = index < earned ? kEarnedTint : kWhite;
}

void GiftRewardItem::OnClick() const {
    if (index < Profile().giftsManager->dailyVideoIndex) return ShowToast("Label_RewardClaimed");
    PlaySfx(&SoundBank::cancelButton);
    ShowToast("Label_WatchMoreVideos");
}

}  // namespace kolbrix
