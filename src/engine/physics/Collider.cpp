/*
 * Registers the collider with physics while it is enabled, and finds its body and tag by looking
 * up the node tree when asked, so moving the node elsewhere needs no update here.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace kolbrix {

Body* Collider::GetBody() const {
    return GetNode().GetInParents<Body>();
}

const std::string& Collider::Tag() const {
    const Body* body = GetNode().tag.empty() ? GetBody() : nullptr;
    return body ? body->GetNode().tag : GetNode().tag;
}

void Collider::OnEnable() {
    Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Service<Physics>().Remove(*this);
}

Shape Collider::AsNoticed(const Collider& other) const {
    // A circle of radius 0 is a single point, so the ordinary overlap test then waits for the
    // centre.
    return needsCentre ? Shape::Circle(0, other.WorldShape().Centre()) : other.WorldShape();
}

}  // namespace kolbrix
