#pragma once

#include <string>

#include "engine/base/Object.h"

namespace kolbrix {

class Collider;

/// What a collider or a body has met or left.
struct Contact {
    /// Null in an exit that comes because the other was destroyed.
    Handle<Collider> other;
    /// The other's `Collider::Tag`.
    std::string tag;
};

}  // namespace kolbrix
