/*
 * Drives an optional skeleton from the engine's animate event and passes the animation events on
 * to listeners. Initializing builds the skeleton anew, so the skin and the animations must be set
 * after it.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/Engine.h"

namespace kolbrix {

void SkeletonAnimation::Initialize(const SkeletonData* data) {
    skeleton_.reset();
    if (data) skeleton_.emplace(*data);
}

void SkeletonAnimation::AddSkin(std::string_view name, Skin& combined) const {
    const Skin* skin = skeleton_ ? skeleton_->Data().FindSkin(name) : nullptr;
    if (skin) combined.AddSkin(*skin);
}

void SkeletonAnimation::SetSkin(const Skin& skin) {
    if (skeleton_) skeleton_->SetSkin(skin);
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (!skeleton_) return;
    const std::vector<Rig::Animation>& animations = skeleton_->Data().rig->animations;
    const int index = IndexOfName(animations, name);
    // No fade is passed, so the new pose appears at once.
    if (index != Rig::kNone) skeleton_->Play(track, animations[index], loop);
}

void SkeletonAnimation::OnEnable() {
    passedEvents_.reserve(Rig::kTracks);
    Listen(Engine::Get().animate, &SkeletonAnimation::Animate);
}

void SkeletonAnimation::Animate() {
    if (!skeleton_) return;
    // Gathered first, because a listener may play something else or replace the skeleton.
    passedEvents_.clear();
    skeleton_->Advance(Time::Delta(), passedEvents_);
    // The names are views into the rig, so they stay valid when a listener replaces the skeleton.
    for (const std::string_view name : passedEvents_) onEvent.Cast(name);
}

}  // namespace kolbrix
