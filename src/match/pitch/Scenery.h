// The small pieces from which the things on the pitch are built.
#pragma once

#include <string>
#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/render/Graphic.h"

namespace kolbrix::pitch {

/// A sprite at pitch scale on a new child. `depth` is added to the parent's.
SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view sprite, int depth = 0);
/// A collider on a new child, without friction.
Collider& AddSolid(Node& parent, std::string name, const Shape& shape, std::string_view tag = {});
/// The ground, the two side walls and the ceiling.
void AddBounds(Node& parent);

}  // namespace kolbrix::pitch
