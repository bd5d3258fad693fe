#pragma once

#include <cstdint>

#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Body;

/// A shape in its node's space that follows the node's place and scale, mirroring included. It belongs to the nearest
/// `Body` on or above the node; with none it is fixed scenery. The fields may be changed at any time.
///
/// The events come after a step, never during one, so their listeners may move, disable and destroy what they like.
class Collider : public Component {
public:
    explicit Collider(const Shape& outline) : shape(outline) {}

    Shape shape;
    /// Two surfaces rub by the geometric mean of their frictions, and bounce by the larger restitution.
    float friction = 0.4F;
    float restitution = 0;
    /// Two colliders meet only if each one's category has a bit in the other's mask.
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
    /// A trigger stops nothing. It notices the solid colliders of other bodies, however fast they pass through.
    bool isTrigger = false;
    /// Makes a trigger wait for the other's centre instead of its edge.
    bool needsCentre = false;

    Event<const Contact&> collisionEnter;
    Event<const Contact&> collisionExit;
    /// Cast on the trigger only. Stay comes with each later step that finds the other still inside.
    Event<const Contact&> triggerEnter;
    Event<const Contact&> triggerStay;
    Event<const Contact&> triggerExit;

    /// Null for scenery.
    Body* GetBody() const;
    /// The node's tag or, if it has none, that of the body's node.
    const std::string& Tag() const;
    Shape WorldShape() const { return shape.Transformed(GetNode().WorldTransform()); }
    /// By where the two are right now, whatever their filters and whether or not they are enabled.
    bool Overlaps(const Collider& other) const { return WorldShape().Overlaps(AsNoticed(other)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Triggers;

    Shape AsNoticed(const Collider& other) const;
};

}  // namespace kolbrix
