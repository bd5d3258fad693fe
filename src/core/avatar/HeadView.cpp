#include "core/avatar/HeadView.h"

#include "core/avatar/ComposeHead.h"
#include "engine/base/Random.h"

namespace kolbrix {
namespace {

constexpr int kMotionTrack = 3;
/// So that a page of cards does not nod as one.
constexpr float kPaceSpread = 0.25F;

// The square that faces are drawn in, and the neck's place from its centre.
constexpr float kPortraitSide = 256;
constexpr Vec2 kNeck{8, -104};

}  // namespace

void HeadView::Build(float size) {
    GetNode().size = Vec2(size);
    skeletonAnimationHead = GetNode().Add<SkeletonAnimation>();
    skeletons = {skeletonAnimationHead};
}

void HeadView::Setup(const PlayerInfo& playerInfo, int glassesIndex, int hatIndex) {
    ComposeHead(*skeletonAnimationHead, playerInfo, glassesIndex, hatIndex);
    skeletonAnimationHead->SetAnimation(kMotionTrack, "MenuHead", /*loop=*/false);

    Skeleton& skeleton = *skeletonAnimationHead->GetSkeleton();
    skeleton.GetTrack(kMotionTrack).pace = 1 + Random::Cosmetic().Range(-kPaceSpread, kPaceSpread);
    const Affine neck = skeleton.SetupTransform(IndexOfName(skeleton.Data().rig->bones, "head"));
    toPortrait_ = Affine{.origin = kNeck} * neck.Inverse().value_or(Affine());
}

void HeadView::Draw(Painter& painter, const Rect& rect) {
    const float side = std::min(rect.Size().x, rect.Size().y);
    placement = Affine::From(rect.Center(), 0, Vec2(side / kPortraitSide)) * toPortrait_;
    SkeletonRenderer::Draw(painter, rect);
}

}  // namespace kolbrix
