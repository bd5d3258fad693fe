#pragma once

#include <string>

#include "ui/kit/Box.h"

namespace kolbrix::kit {

/// A gleam that sweeps across `box` every two seconds, for as long as the new node is active. It is cut off square, so
/// keep the box inside rounded corners.
Node& Shine(Node& parent, std::string name, const Box& box);

}  // namespace kolbrix::kit
