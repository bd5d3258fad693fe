/*
 * Merges the posed pieces of several skeletons into one list sorted by slot and paints them, on
 * top of an optional pass of rims.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace kolbrix {

std::span<const Skeleton::Piece> SkeletonRenderer::Pose() {
    pieces_.clear();
    for (const Handle<SkeletonAnimation>& animation : skeletons) {
        Skeleton* skeleton = animation ? animation->GetSkeleton() : nullptr;
        if (!skeleton) continue;
        const std::span<const Skeleton::Piece> posed = skeleton->Pose();
        pieces_.insert(pieces_.end(), posed.begin(), posed.end());
    }
    // Interleaves the skeletons by slot, so their rigs must number the slots alike for the layers
    // to fit.
    std::ranges::sort(pieces_, {}, &Skeleton::Piece::slot);
    return pieces_;
}

void SkeletonRenderer::Draw(Painter& painter, const Rect& /*rect*/) {
    Pose();
    if (rimLight.a > 0) {
        // All rims go first, so that none covers a neighbouring piece.
        for (const Skeleton::Piece& piece : pieces_) {
            painter.Draw(RimOf(piece.sprite), placement * piece.transform, rimLight * color);
        }
    }
    for (const Skeleton::Piece& piece : pieces_) {
        painter.Draw(piece.sprite, placement * piece.transform, piece.color * color);
    }
}

Sprite SkeletonRenderer::RimOf(Sprite sprite) {
    const auto [entry, isNew] = rims_.try_emplace(&*sprite);
    // Looked up once per sprite and remembered, whatever the result.
    if (isNew) entry->second = Sprite::Find(sprite->name + "@rim");
    return entry->second;
}

}  // namespace kolbrix
