#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Graphic.h"

namespace kolbrix {

/// Draws one or more skeletons of the same rig as one figure, their sprites interleaved in the order of its slots.
/// `color` multiplies all of it: black makes a silhouette.
class SkeletonRenderer : public Graphic {
public:
    std::vector<Handle<SkeletonAnimation>> skeletons;
    /// From the skeletons' space to the node's.
    Affine placement;
    /// An outline round the whole figure, from the `@rim` twins of its sprites.
    Color rimLight = kClear;

    /// Poses the skeletons. The pieces are back to front, and valid until the next call.
    std::span<const Skeleton::Piece> Pose();

    void Draw(Painter& painter, const Rect& rect) override;

private:
    Sprite RimOf(Sprite sprite);

    std::unordered_map<const SpriteData*, Sprite> rims_;
    std::vector<Skeleton::Piece> pieces_;
};

}  // namespace kolbrix
