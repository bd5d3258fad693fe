/*
 * Drives a skeleton by the states of its rig, with at most one current state on each track.
 * `Initialize`, `Play` and the transitions all go through `Enter`, which records the state and
 * starts its animation. Without a rig no state or parameter name is found, so calls that use one
 * do nothing.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

namespace kolbrix {

void Animator::Initialize(const SkeletonData* data) {
    SkeletonAnimation::Initialize(data);
    rig_ = data ? data->rig : nullptr;
    states_ = {};
    parameters_.clear();
    if (!rig_) return;
    for (const Rig::Parameter& parameter : rig_->parameters) parameters_.push_back(parameter.initial);
    for (const int state : rig_->startStates) Enter(rig_->states[state], 0);
}

void Animator::Play(std::string_view state, float startAt) {
    const int index = rig_ ? IndexOfName(rig_->states, state) : Rig::kNone;
    if (index != Rig::kNone) Enter(rig_->states[index], startAt);
}

bool Animator::IsPlaying(std::string_view state) const {
    return std::ranges::any_of(states_, [state](const Rig::State* now) { return now && now->name == state; });
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = rig_ ? IndexOfName(rig_->parameters, parameter) : Rig::kNone;
    if (index != Rig::kNone) parameters_[index] = value;
}

void Animator::Animate() {
    // Time first: a state's last events are raised before a transition can leave it.
    SkeletonAnimation::Animate();
    // `Enter` may change this array during the loop: a state entered on a later track has its
    // transitions checked in this same pass, one on the same or an earlier track not before the
    // next call.
    for (const Rig::State* state : states_) {
        if (state) FollowTransitions(*state);
    }
}

void Animator::Enter(const Rig::State& state, float startAt) {
    const Rig::Animation& animation = rig_->animations[state.animation];
    states_[state.track] = &state;
    GetSkeleton()->Play(state.track, animation, animation.loops, state.fade);
    GetSkeleton()->GetTrack(state.track).time = startAt * animation.duration;
}

void Animator::FollowTransitions(const Rig::State& state) {
    Skeleton::Track& track = GetSkeleton()->GetTrack(state.track);
    // With a normal pace of 4, a parameter of 2 or -2 gives (1 + 0.5) / 2 = 0.75, and 0 still
    // gives 0.5.
    if (state.paceParameter != Rig::kNone) {
        // Half way to the parameter: a slow runner takes shorter steps as well as fewer.
        track.pace = (1 + std::abs(parameters_[state.paceParameter] / state.normalPace)) / 2;
    }
    for (const Rig::Transition& transition : state.transitions) {
        const float value = transition.parameter == Rig::kNone ? 0 : parameters_[transition.parameter];
        // Both bounds are exclusive. Without a parameter the value is 0, which the default
        // infinite bounds let through. The first match wins, so the order of the transitions
        // matters.
        if (track.time >= transition.after && value > transition.above && value < transition.below) {
            Enter(rig_->states[transition.to], 0);
            return;
        }
    }
}

}  // namespace kolbrix
