/*
 * Runs the gifts tab: it draws the track from the manager's index and starts the video that earns
 * the next gift. The reward comes back through `GiveRewards` to the manager, which calls
 * `UpdateBar` for the kinds that are not revealed first. The bar then fills, and `Setup` brings
 * the whole tab up to date when it arrives.
 */
#include "progression/gifts/PanelGifts.h"

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/audio/Sound.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/ScrollView.h"
#include "progression/gifts/GiftRewardItem.h"
#include "progression/gifts/GiftsManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/Report.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

constexpr const char* kAdName = "GIFTS";
constexpr float kFillTime = 2;
constexpr float kScrollTime = 0.2F;

GiftsManager& Gifts() {
    return *Profile().giftsManager;
}

const std::vector<GiftsData::GiftPhase>& Phases() {
    return GameInfo().giftsData->giftPhases;
}

/// Where a regular gift stands along the bar, from 0 to 1.
float PlaceOf(int index) {
    // The last gift has its own stretch of bar, hence the 2. With 10 gifts, index 8 gives 8/8 = 1;
    // the clamp turns -1 into 0 and 9 into 1. The track needs at least three gifts for the divisor
    // to be above zero.
    return Clamp01(static_cast<float>(index) / static_cast<float>(Count(Phases()) - 2));
}

}  // namespace

void PanelGifts::OnEnable() {
    Listen(EventsManager::OnUpdate, &PanelGifts::OnUpdate);
    // May restart the track, so it runs before `Setup` reads the index.
    Gifts().UpdateTimeText(*timeLeftText, *timerImage, countdown_);
    Setup();
}

void PanelGifts::OnDisable() {
    filling_.Kill();
}

void PanelGifts::OnUpdate() {
    Gifts().UpdateTimeText(*timeLeftText, *timerImage, countdown_);
    // Comparing dates also catches a restart made by the profile's own check, not just by the call
    // above.
    if (shownDay_ != Gifts().nextGiftsRefresh) Setup();
}

void PanelGifts::Setup() {
    const GiftsManager& gifts = Gifts();
    shownDay_ = gifts.nextGiftsRefresh;
    filling_.Kill();
    UpdateProgress(gifts.dailyVideoIndex);
    fillProgress->fillAmount = progress;
    endFillProgress->fillAmount = gifts.HasVideos() ? 0 : 1;
    if (gifts.HasVideos()) ReportAdOffered(kAdName);
    // Aims at the next gift, while the bar ends at the last one earned. With 3 of 10 earned, the
    // bar stands at 2/8 and the scroll at 3/8.
    scroll->ScrollTo(PlaceOf(gifts.dailyVideoIndex), kScrollTime);
}

void PanelGifts::UpdateProgress(int index) {
    for (int i = 0; i < Count(giftRewardItems); ++i) At(giftRewardItems, i)->Setup(i, At(Phases(), i));
    lastGiftReward->Setup(Count(Phases()) - 1, Phases().back());
    progress = PlaceOf(index - 1);

    const bool hasVideos = Gifts().HasVideos();
    videoButton->SetLook(hasVideos ? ButtonLook::Free : ButtonLook::Blocked);
    videoButton->label->SetKey(hasVideos ? "Gifts_Watch" : "Gifts_Tomorrow");
    videoShine->SetActive(hasVideos);
}

void PanelGifts::UpdateBar() {
    if (!IsRunning()) return;
    UpdateProgress(Gifts().dailyVideoIndex);
    if (Gifts().HasVideos()) {
        FillBar(*fillProgress, progress);
    } else {
        // The final gift moves only the last stretch, so the main bar is set to full in case its
        // own filling was cut short.
        fillProgress->fillAmount = 1;
        FillBar(*endFillProgress, 1);
    }
}

void PanelGifts::FillBar(Image& bar, float to) {
    // One tween serves both bars. A new fill starts from where the bar stands, so an interrupted
    // one goes on without a jump.
    filling_.Kill();
    filling_ = tween::Field(bar, bar.fillAmount, to, kFillTime).OnComplete(this, [this] {
        PlaySfx(&SoundBank::reachTargetProgression);
        Setup();
    });
}

void PanelGifts::OnClickVideo() {
    if (!Gifts().HasVideos()) return ShowToast("Label_WaitTime");
    WatchRewardedVideo(*this, kAdName, [this] { GiveRewards(); });
}

void PanelGifts::GiveRewards() {
    // Read when the video has paid, as midnight may have passed since the tap, and before
    // `GiveReward` moves it on. An index beyond the regular tiles picks the last one.
    const int index = Gifts().dailyVideoIndex;
    const GiftRewardItem& tile = HasIndex(giftRewardItems, index) ? *At(giftRewardItems, index) : *lastGiftReward;
    tile.claimVFX->Play();
    Gifts().GiveReward(tile.GetNode());
}

}  // namespace kolbrix
