#pragma once

#include "ui/kit/Kit.h"

namespace kolbrix::kit {

struct TimerParts {
    Image& root;
    /// Set its `fillAmount` to the share of the time that has passed.
    Image& ring;
    Text& label;
};
/// A capsule for the time until something renews, with a clock in a ring on its left end.
TimerParts Timer(Node& parent, std::string name, const Box& box, std::string labelName = "timeLeftText");

}  // namespace kolbrix::kit
