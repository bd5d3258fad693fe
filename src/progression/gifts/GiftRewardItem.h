#pragma once

#include "core/data/GiftsData.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class CanvasGroup;
class Image;
class ParticleEffect;
class Text;

/// One gift on the day's track: earned, next, or still locked. The gifts tab owns it.
class GiftRewardItem : public Component {
public:
    void Build(Vec2 size, Color color);

    void Setup(int giftIndex, const GiftsData::GiftPhase& giftPhase);
    void OnClick() const;

    Handle<ParticleEffect> claimVFX;

private:
    int index = 0;

    Handle<CanvasGroup> face;
    Handle<Node> nextFrame;
    Handle<Text> number;
    Handle<Image> rewardIcon;
    Handle<Image> chestTop;
    Handle<Text> rewardAmount;
    Handle<Node> lockedIcon;
    Handle<Node> unlockedIcon;
};

}  // namespace kolbrix
