/*
 * Builds pictures and colliders, each on a child node of its own, and uses them for the bounds of
 * the pitch. Callers adjust the returned component for whatever differs from the defaults.
 */
#include "match/pitch/Scenery.h"

#include "core/data/Structs.h"
#include "match/pitch/Pitch.h"

namespace kolbrix::pitch {

SpriteRenderer& AddPicture(Node& parent, std::string name, std::string_view sprite, int depth) {
    Node& node = parent.AddChild(std::move(name));
    node.sortingOrder = depth;
    return node.Add<SpriteRenderer>(Sprite::Load(sprite));
}

Collider& AddSolid(Node& parent, std::string name, const Shape& shape, std::string_view tag) {
    Node& node = parent.AddChild(std::move(name));
    node.tag = tag;
    auto& solid = node.Add<Collider>(shape);
    solid.friction = 0;
    return solid;
}

void AddBounds(Node& parent) {
    // Thick, so that whatever sinks into one is pushed back onto the pitch and never out of the far side.
    constexpr float kThickness = 3;
    // The outer edges lie at 8.33 sideways and 8 upwards. The side walls run from -3 to 8,
    // overlapping the ground and the ceiling, so the corners have no gaps.
    constexpr float kOuter = kHalfWidth + kThickness;
    constexpr float kTop = kCeiling + kThickness;
    // Only the ground gets friction, in place of the zero that AddSolid sets.
    AddSolid(parent, "ground", Shape::Box({{-kOuter, -kThickness}, {kOuter, 0}}), Structs::TagGround).friction = 1;
    AddSolid(parent, "ceiling", Shape::Box({{-kOuter, kCeiling}, {kOuter, kTop}}));
    AddSolid(parent, "leftWall", Shape::Box({{-kOuter, -kThickness}, {-kHalfWidth, kTop}}));
    AddSolid(parent, "rightWall", Shape::Box({{kHalfWidth, -kThickness}, {kOuter, kTop}}));
}

}  // namespace kolbrix::pitch
