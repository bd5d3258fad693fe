#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;

/// A reward's picture over its amount.
class RewardItem : public Component {
public:
    void Build(float side);
    void Setup(Sprite sprite, int amount);

    Handle<Image> rewardIcon;
    Handle<Text> rewardAmount;
};

}  // namespace kolbrix
