#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace kolbrix {

/// One cut-out figure: a skin on a rig, and the animations playing on its tracks. Advancing only moves clocks; bones
/// are worked out when `Pose` is called, and only those that carry a sprite. Neither allocates.
class Skeleton {
public:
    /// A sprite to draw, in the skeleton's own space.
    struct Piece {
        int slot = Rig::kNone;
        Sprite sprite;
        Affine transform;
        Color color;
    };

    struct Track {
        const Rig::Animation* animation = nullptr;
        bool loops = false;
        float time = 0;  ///< Goes on past the end; an animation that does not loop holds its last pose.
        float pace = 1;
    };

    /// Starts in the set-up pose, wearing nothing. `data` must outlive the skeleton.
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& Data() const { return *data_; }

    /// Replaces all that the skeleton wears.
    void SetSkin(const Skin& skin);

    /// Replaces a track's animation, blending out of the present pose over `fade` seconds. Tracks add up, and where
    /// two set the same sprite or tint the higher one wins.
    void Play(int track, const Rig::Animation& animation, bool loop, float fade = 0);
    Track& GetTrack(int track) { return tracks_.at(track); }

    /// Adds the names of the events passed on the way to `events`.
    void Advance(float seconds, std::vector<std::string_view>& events);

    /// The pieces back to front, valid until the next call.
    std::span<const Piece> Pose();

    /// Where a bone lies when nothing plays.
    Affine SetupTransform(int bone) const;

private:
    void MarkBonesInUse();
    void SampleBones();
    void PlaceBones();
    void BendToReach(int bone);
    void ChooseSpritesAndTints();

    const SkeletonData* data_;
    const Rig* rig_;
    std::array<Track, Rig::kTracks> tracks_;

    std::vector<Sprite> worn_;
    std::vector<Color> wornTints_;
    std::vector<char> boneInUse_;

    std::vector<BonePose> fadeFrom_;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;

    // Working space, sized once.
    std::vector<BonePose> local_;
    std::vector<Affine> placed_;
    std::vector<Sprite> shown_;
    std::vector<Color> tints_;
    std::vector<Piece> pieces_;
};

}  // namespace kolbrix
