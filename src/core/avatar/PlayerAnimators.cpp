/*
 * Forwards each state change and parameter to the head, body and shoes in that order, so the three
 * handles must be bound first.
 */
#include "core/avatar/PlayerAnimators.h"

namespace kolbrix {

void PlayerAnimators::Play(std::string_view state) {
    for (const auto& animator : {animatorHead, animatorBody, animatorShoes}) animator->Play(state);
}

void PlayerAnimators::SetFloat(std::string_view parameter, float value) {
    for (const auto& animator : {animatorHead, animatorBody, animatorShoes}) animator->SetFloat(parameter, value);
}

}  // namespace kolbrix
