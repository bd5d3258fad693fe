#pragma once

#include <string_view>

#include "engine/animation/Animator.h"

namespace kolbrix {

/// The three animators of an avatar, bound by `AddAvatar`. They stay in step only if every motion goes to all three,
/// so a derived class uses the operations below. They raise the same events too: listen to one of them.
class PlayerAnimators : public Component {
public:
    void Play(std::string_view state);
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }

    Handle<Animator> animatorHead;
    Handle<Animator> animatorBody;
    Handle<Animator> animatorShoes;
};

}  // namespace kolbrix
