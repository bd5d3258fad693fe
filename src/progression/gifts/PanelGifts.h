#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "ui/kit/Countdown.h"

namespace kolbrix {

class GiftRewardItem;
class PushButton;
class ScrollView;

/// The gifts tab of the rewards screen: the day's track, its bar, and the button that earns the next gift.
class PanelGifts : public Component {
public:
    void Build();

    void Setup();
    /// Moves the bar up to the gift just paid. Does nothing while the tab is not shown.
    void UpdateBar();
    void OnClickVideo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildTrack();

    void OnUpdate();
    void GiveRewards();
    /// Sets up the tiles and the button, and works out `progress` for `index` gifts earned.
    void UpdateProgress(int index);
    void FillBar(Image& bar, float to);

    Handle<ScrollView> scroll;
    /// The bar under the regular gifts, and its last stretch to the final one.
    Handle<Image> fillProgress;
    Handle<Image> endFillProgress;
    std::vector<Handle<GiftRewardItem>> giftRewardItems;
    Handle<GiftRewardItem> lastGiftReward;
    Handle<PushButton> videoButton;
    Handle<Node> videoShine;
    Handle<Text> timeLeftText;
    Handle<Image> timerImage;

    float progress = 0;
    /// The midnight that ends the day on show.
    DateTime shownDay_;
    Countdown countdown_;
    Tween filling_;
};

}  // namespace kolbrix
