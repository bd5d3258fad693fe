#pragma once

#include "engine/animation/SkeletonRenderer.h"

namespace kolbrix {

struct PlayerInfo;

/// A footballer's head alone, for cards, pickers and previews of accessories. It is centred in its node's rectangle
/// and fills the shorter side; tall hair and hats stick out by up to a quarter of that.
class HeadView : public SkeletonRenderer {
public:
    void Build(float size);

    /// The two numbers are as for `ComposeHead`.
    void Setup(const PlayerInfo& playerInfo, int glassesIndex = 0, int hatIndex = 0);

    void Draw(Painter& painter, const Rect& rect) override;

    Handle<SkeletonAnimation> skeletonAnimationHead;

private:
    Affine toPortrait_;
};

}  // namespace kolbrix
