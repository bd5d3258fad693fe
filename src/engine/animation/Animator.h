#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"

namespace kolbrix {

/// A skeleton that is driven by its rig's named states. Each state plays on a track of its own choosing, so a colour
/// does not replace a motion, and moves on by its transitions as time passes and parameters change.
class Animator : public SkeletonAnimation {
public:
    /// Also puts the parameters back and enters the rig's start states.
    void Initialize(const SkeletonData* data) override;

    /// Enters a state at once, even the present one, `startAt` of the way (0 to 1) into its animation.
    void Play(std::string_view state, float startAt = 0);
    bool IsPlaying(std::string_view state) const;

    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }

protected:
    void Animate() override;

private:
    void Enter(const Rig::State& state, float startAt);
    void FollowTransitions(const Rig::State& state);

    const Rig* rig_ = nullptr;
    std::array<const Rig::State*, Rig::kTracks> states_{};
    std::vector<float> parameters_;
};

}  // namespace kolbrix
