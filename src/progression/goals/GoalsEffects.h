// The glitter that the goals chest's button and its panel share.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace kolbrix {

/// A glow and rising sparkles, `size` across, around the middle of `parent` for as long as the new node is active.
Node& AddGlitter(Node& parent, std::string name, float size, Color color);

}  // namespace kolbrix
