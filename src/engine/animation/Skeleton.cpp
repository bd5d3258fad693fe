/*
 * Plays animations on a rig and works out the sprites to draw. Playing and advancing change the
 * tracks and the fade; posing then samples the curves into local bone poses, places the bones from
 * the root outwards, picks sprites and tints, and builds the pieces. The steps share working
 * vectors indexed by bone, slot or tint, and placing needs freshly sampled poses. Bones that
 * neither carry a sprite nor support one that does are not sampled or placed.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace kolbrix {
namespace {

constexpr float kFullTurn = 360;
/// A limb never folds quite flat, where its direction would be undefined.
constexpr float kShortestReach = 1;

Affine ToAffine(const BonePose& pose) {
    return Affine::From({pose.x, pose.y}, pose.turn, {pose.scaleX, pose.scaleY});
}

// From 350 to 10 degrees the remainder is 20, so at a share of 0.5 the turn is 10 - 20 * 0.5 = 0,
// halfway along the short arc.
BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    // The short way round, so that a figure caught in a somersault does not unwind it.
    const float turn = to.turn - std::remainder(to.turn - from.turn, kFullTurn) * (1 - share);
    return {.x = Lerp(from.x, to.x, share),
            .y = Lerp(from.y, to.y, share),
            .turn = turn,
            .scaleX = Lerp(from.scaleX, to.scaleX, share),
            .scaleY = Lerp(from.scaleY, to.scaleY, share)};
}

/// Where in its animation a track is.
float LocalTime(const Skeleton::Track& track) {
    const float duration = track.animation->duration;
    // The check on the duration keeps fmod from dividing by zero. At time 2.5 a looping animation
    // of length 1 is at 0.5, any other at its end, 1.
    return track.loops && duration > 0 ? std::fmod(track.time, duration) : std::min(track.time, duration);
}

/// The angle between two sides of a triangle, in degrees.
float AngleBetween(float side, float otherSide, float opposite) {
    const float cosine = (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    // Sides that cannot form a triangle give a cosine out of range, for which acos has no answer;
    // the clamp makes them lie flat.
    return glm::degrees(std::acos(std::clamp(cosine, -1.0F, 1.0F)));
}

const Rig::LookKey* LookAt(const Rig::Animation& animation, float time) {
    // The last key at or before the time counts; before the first key there is none.
    const auto next = std::ranges::upper_bound(animation.looks, time, {}, &Rig::LookKey::time);
    return next == animation.looks.begin() ? nullptr : &*(next - 1);
}

void CollectEvents(const Skeleton::Track& track, float until, std::vector<std::string_view>& events) {
    const float duration = track.animation->duration;
    for (const Rig::EventKey& event : track.animation->events) {
        // Finds the round in which the event comes next. With a duration of 1, an event at 0.2 and
        // a step from 0.9 to 1.3, one round is done and the event is due at 1.2.
        const float roundsDone = track.loops ? std::max(std::ceil((track.time - event.time) / duration), 0.0F) : 0;
        const float due = event.time + roundsDone * duration;
        // The start counts and the end does not, so an event on the border of two steps is
        // reported once.
        if (track.time <= due && due < until) events.push_back(event.name);
    }
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : data_(&data),
      rig_(data.rig),
      worn_(rig_->slots.size()),
      wornTints_(rig_->tints.size()),
      boneInUse_(rig_->bones.size()),
      fadeFrom_(rig_->bones.size()),
      local_(rig_->bones.size()),
      placed_(rig_->bones.size()),
      shown_(worn_),
      tints_(wornTints_) {
    pieces_.reserve(rig_->slots.size());
}

void Skeleton::SetSkin(const Skin& skin) {
    std::ranges::fill(worn_, Sprite());
    for (const Skin::Entry& entry : skin.entries) {
        // Entries apply in order, so this asks whether an earlier one has filled the slot.
        if (!entry.onlyReplaces || worn_[entry.slot]) worn_[entry.slot] = entry.sprite;
    }
    std::ranges::fill(wornTints_, kWhite);
    for (const auto& [tint, color] : skin.tints) wornTints_[tint] = color;
    MarkBonesInUse();
    fadeLeft_ = 0;  // The pose being left was kept only for the bones of the old skin.
}

void Skeleton::MarkBonesInUse() {
    std::ranges::fill(boneInUse_, false);
    for (size_t slot = 0; slot < worn_.size(); ++slot) {
        if (worn_[slot]) boneInUse_[rig_->slots[slot].bone] = true;
    }
    // Backwards, because parents and targets have lower indexes: one pass carries the mark up to
    // the root.
    for (size_t index = boneInUse_.size(); index-- > 0;) {
        if (!boneInUse_[index]) continue;
        const Rig::Bone& bone = rig_->bones[index];
        if (bone.parent != Rig::kNone) boneInUse_[bone.parent] = true;
        if (bone.reach) boneInUse_[bone.reach->target] = true;
    }
}

void Skeleton::Play(int track, const Rig::Animation& animation, bool loop, float fade) {
    Track& playing = tracks_.at(track);
    // Colours and looks leave a running fade alone.
    if (!animation.channels.empty()) {
        const bool fades = fade > 0 && playing.animation;
        if (fades) {
            // Sampled before the track changes, and with any fade still running, so that the new
            // fade starts from the present pose without a jump.
            SampleBones();
            fadeFrom_ = local_;
        }
        // One fade serves the whole skeleton, so starting without one also ends the last.
        fadeLength_ = fadeLeft_ = fades ? fade : 0;
    }
    playing = {.animation = &animation, .loops = loop};
}

void Skeleton::Advance(float seconds, std::vector<std::string_view>& events) {
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0F);
    for (Track& track : tracks_) {
        if (!track.animation) continue;
        const float until = track.time + seconds * track.pace;
        CollectEvents(track, until, events);
        track.time = until;
    }
}

std::span<const Skeleton::Piece> Skeleton::Pose() {
    SampleBones();
    PlaceBones();
    ChooseSpritesAndTints();

    pieces_.clear();
    for (size_t index = 0; index < shown_.size(); ++index) {
        // A look cannot fill a slot that the skin leaves empty, whose bone may not have been
        // placed.
        if (!worn_[index] || !shown_[index]) continue;
        const Rig::Slot& slot = rig_->slots[index];
        Affine transform = placed_[slot.bone];
        transform.origin = transform * slot.offset;
        pieces_.push_back({.slot = static_cast<int>(index),
                           .sprite = shown_[index],
                           .transform = transform,
                           .color = slot.tint == Rig::kNone ? kWhite : tints_[slot.tint]});
    }
    return pieces_;
}

void Skeleton::SampleBones() {
    std::ranges::transform(rig_->bones, local_.begin(), &Rig::Bone::setup);
    for (const Track& track : tracks_) {
        if (!track.animation) continue;
        const float now = LocalTime(track);
        for (const Rig::Channel& channel : track.animation->channels) {
            if (!boneInUse_[channel.bone]) continue;
            // A lagging bone samples an earlier moment of the loop. At 0.1 with a lag of 0.3 and a
            // duration of 1 that is -0.2, which wraps to 0.8.
            const float time = track.loops ? now - rig_->bones[channel.bone].lag : now;
            const float sample = channel.curve.Sample(time < 0 ? time + track.animation->duration : time);
            float& value = local_[channel.bone].*channel.value;
            value = channel.multiplies ? value * sample : value + sample;
        }
    }
    if (fadeLeft_ <= 0) return;
    // Eases in and out: with 0.3 of 0.4 seconds left a quarter has passed, and the share is about
    // 0.16.
    const float share = glm::smoothstep(0.0F, fadeLength_, fadeLength_ - fadeLeft_);
    for (size_t bone = 0; bone < local_.size(); ++bone) {
        if (boneInUse_[bone]) local_[bone] = Blend(fadeFrom_[bone], local_[bone], share);
    }
}

void Skeleton::PlaceBones() {
    for (size_t index = 0; index < local_.size(); ++index) {
        if (!boneInUse_[index]) continue;
        const Rig::Bone& bone = rig_->bones[index];
        // Comes before the bone's own transform is built, since it sets the turn of this bone and
        // of the joint, which is placed later.
        if (bone.reach) BendToReach(static_cast<int>(index));
        const Affine local = ToAffine(local_[index]);
        placed_[index] = bone.parent == Rig::kNone ? local : placed_[bone.parent] * local;
    }
}

// The joint bends towards +x. A target that is too far away stretches the straight limb like rubber.
void Skeleton::BendToReach(int bone) {
    const Rig::Reach& reach = *rig_->bones[bone].reach;
    BonePose& upper = local_[bone];
    BonePose& lower = local_[reach.joint];
    // Brings the target into the parent's space, where the bone's own position is given.
    const Affine intoParent = placed_[rig_->bones[bone].parent].Inverse().value_or(Affine());
    const Vec2 toTarget = intoParent * placed_[reach.target].origin - Vec2(upper.x, upper.y);
    const float distance = std::max(glm::length(toTarget), kShortestReach);
    const float upperLength = -lower.y;

    // At turn 0 the limb hangs along -y. With parts of 3 and 4 and a target 5 straight below, the
    // upper part turns by about 53 degrees and the joint by 90 - 180 = -90.
    upper.turn = glm::degrees(std::atan2(toTarget.x, -toTarget.y)) + AngleBetween(upperLength, distance, reach.length);
    upper.scaleY = std::max(distance / (upperLength + reach.length), 1.0F);
    lower.turn = AngleBetween(upperLength, reach.length, distance) - kFullTurn / 2;
}

void Skeleton::ChooseSpritesAndTints() {
    // Starts from the skin each time, so a look lasts only as long as its key.
    shown_ = worn_;
    tints_ = wornTints_;
    for (const Track& track : tracks_) {
        if (!track.animation) continue;
        for (const auto& [tint, color] : track.animation->tints) tints_[tint] = color;
        const Rig::LookKey* key = LookAt(*track.animation, LocalTime(track));
        if (!key) continue;
        for (const int look : key->looks) {
            for (const auto& [slot, sprite] : rig_->looks[look].swaps) shown_[slot] = sprite;
        }
    }
    for (const auto& [tint, color] : data_->tints) tints_[tint] = color;
}

// Multiplies the set-up poses up the chain of parents; limbs are not bent towards their targets
// here.
Affine Skeleton::SetupTransform(int bone) const {
    if (bone == Rig::kNone) return {};
    return SetupTransform(rig_->bones[bone].parent) * ToAffine(rig_->bones[bone].setup);
}

}  // namespace kolbrix
