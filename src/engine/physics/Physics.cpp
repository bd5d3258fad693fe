/*
 * Keeps a Box2D world in line with the components and runs each step through it. A step reads
 * colliders, then bodies, lets Box2D simulate, and writes positions and velocities back. Contacts
 * reported by Box2D on the way only enter a queue, which is delivered at the end together with the
 * triggers' notices. Box2D objects are found by component address, so a component must be removed
 * before it goes away.
 */
#include "engine/physics/Physics.h"

#include <unordered_map>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace kolbrix {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// Box2D aborts on a polygon that has collapsed, as one does while its node's scale is near zero.
bool HasArea(const Shape& shape) {
    if (shape.IsCircle()) return shape.Radius() > 0;
    const std::span<const Vec2> corners = shape.Points();
    float twiceArea = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        // A very short edge is refused even if the area is large enough, because Box2D may merge
        // its two corners.
        if (glm::length(edge) < b2_linearSlop) return false;
        // Adds up the triangles fanned out from the first corner. A unit square gives 0 + 1 + 1 +
        // 0 = 2, twice its area, and a mirrored one gives -2, hence the absolute value below.
        twiceArea += b2Cross(ToB2(corners[i] - corners[0]), ToB2(edge));
    }
    return std::abs(twiceArea) > b2_linearSlop * b2_linearSlop;
}

/// `target` must be of the same kind as `shape`.
void CopyShape(const Shape& shape, b2Shape& target) {
    if (shape.IsCircle()) {
        target.m_radius = shape.Radius();
        static_cast<b2CircleShape&>(target).m_p = ToB2(shape.Centre());
        return;
    }
    std::array<b2Vec2, Shape::kMaxCorners> corners;
    std::ranges::transform(shape.Points(), corners.begin(), ToB2);
    static_cast<b2PolygonShape&>(target).Set(corners.data(), static_cast<int>(shape.Points().size()));
}

}  // namespace

/// Box2D's copy of the components.
class Physics::World : public b2ContactListener {
public:
    explicit World(ContactQueue& contacts) : contacts_(contacts) {
        // Sleeping bodies would be left out of the simulation until something woke them.
        world_.SetAllowSleeping(false);
        world_.SetContactListener(this);
        const b2BodyDef fixed;
        scenery_ = world_.CreateBody(&fixed);
    }

    void Add(const Body& body) {
        b2BodyDef definition;
        definition.fixedRotation = true;
        // The twin starts out static and at the origin. Reading the body before the next step
        // gives it its type, mass and place.
        bodies_[&body] = world_.CreateBody(&definition);
    }

    void Remove(const Body& body) {
        // The body must have been added. Its fixtures are removed one by one, because destroying
        // the twin alone would leave their dangling pointers in `solids_`. Each removal takes the
        // head off Box2D's list, which ends the loop.
        b2Body* twin = bodies_.extract(&body).mapped();
        while (b2Fixture* fixture = twin->GetFixtureList()) Remove(*ColliderOf(fixture));
        world_.DestroyBody(twin);
    }

    void Remove(const Collider& collider) {
        const auto found = solids_.find(&collider);
        // Quite normal: triggers and collapsed shapes have no fixture, and a body may have removed
        // it already.
        if (found == solids_.end()) return;
        b2Fixture* fixture = found->second.fixture;
        // Box2D reports the end of touching contacts from inside this call, so both sides still
        // get their exit notice.
        fixture->GetBody()->DestroyFixture(fixture);
        solids_.erase(found);
    }

    void Read(Collider& collider) {
        const Body* body = collider.GetBody();
        // A collider under a disabled body loses its fixture; it does not turn into scenery.
        if (collider.isTrigger || (body && !body->IsRunning())) return Remove(collider);
        Affine toBody = collider.GetNode().WorldTransform();
        // Twins never turn, so subtracting the position is enough: a node at (5, 1) under a body
        // at (3, 0) gets its shape at (2, 1). Scenery keeps world coordinates, as its twin stays
        // at the origin.
        if (body) toBody.origin -= body->Position();
        const Shape shape = collider.shape.Transformed(toBody);
        if (!HasArea(shape)) return Remove(collider);

        b2Fixture& fixture = Fit(collider, body ? *bodies_.at(body) : *scenery_, shape);
        fixture.SetFriction(collider.friction);
        fixture.SetRestitution(collider.restitution);
        b2Filter filter = fixture.GetFilterData();
        // Setting a filter makes Box2D check the fixture's contacts again, so it is done only
        // after a change.
        if (filter.categoryBits == collider.category && filter.maskBits == collider.mask) return;
        filter.categoryBits = collider.category;
        filter.maskBits = collider.mask;
        fixture.SetFilterData(filter);
    }

    /// Call it after the colliders: losing one, like a change of type, makes Box2D forget the mass.
    void Read(Body& body) {
        b2Body& twin = *bodies_.at(&body);
        // The type goes first: Box2D ignores a velocity given to a static body and a mass given to
        // any that is not dynamic.
        twin.SetType(body.isKinematic ? b2_kinematicBody : b2_dynamicBody);
        // The centre of mass is the body's own position, wherever its colliders lie.
        const b2MassData mass{body.mass, b2Vec2_zero, 0};
        twin.SetMassData(&mass);
        twin.SetTransform(ToB2(body.Position()), 0);
        twin.SetLinearVelocity(ToB2(body.velocity));
        twin.SetGravityScale(body.gravityScale);
        twin.SetLinearDamping(body.damping);
        // Taking the force out makes it act for one step only. A kinematic body's force is cleared
        // as well, without effect.
        twin.ApplyForceToCenter(ToB2(std::exchange(body.force_, {0, 0})), true);
    }

    void Step(Vec2 gravity) {
        world_.SetGravity(ToB2(gravity));
        world_.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);
    }

    void Write(Body& body) const {
        const b2Body& twin = *bodies_.at(&body);
        body.velocity = FromB2(twin.GetLinearVelocity());
        body.StepTo(FromB2(twin.GetPosition()));
    }

    void BeginContact(b2Contact* contact) override { Queue(ContactQueue::Kind::CollisionEnter, *contact); }
    void EndContact(b2Contact* contact) override { Queue(ContactQueue::Kind::CollisionExit, *contact); }

private:
    struct Solid {
        b2Fixture* fixture;
        Shape shape;
    };

    static Collider* ColliderOf(b2Fixture* fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
        return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    }

    // A shape is changed in place where it can be, so that growing does not end and restart its contacts.
    b2Fixture& Fit(Collider& collider, b2Body& owner, const Shape& shape) {
        const auto found = solids_.find(&collider);
        if (found == solids_.end()) return Attach(collider, owner, shape);
        Solid& solid = found->second;
        // A fixture cannot change its owner or its kind of shape, so a collider that moved to
        // another body, or went from circle to polygon, gets a new one.
        if (solid.fixture->GetBody() != &owner || solid.shape.IsCircle() != shape.IsCircle()) {
            Remove(collider);
            return Attach(collider, owner, shape);
        }
        // The comparison is with the shape last copied, not with that of the previous step, so
        // slow growth adds up until it exceeds the tolerance and is copied.
        if (!solid.shape.Matches(shape)) {
            solid.shape = shape;
            CopyShape(shape, *solid.fixture->GetShape());
            owner.SetTransform(owner.GetPosition(), 0);  // Refreshes the bounding boxes.
        }
        return *solid.fixture;
    }

    b2Fixture& Attach(Collider& collider, b2Body& owner, const Shape& shape) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape& outline = shape.IsCircle() ? static_cast<b2Shape&>(circle) : polygon;
        CopyShape(shape, outline);
        b2FixtureDef definition;
        definition.shape = &outline;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        // Box2D clones the outline, so the local shapes may end with this call. The density stays
        // 0, as the mass comes from the body.
        b2Fixture* fixture = owner.CreateFixture(&definition);
        solids_[&collider] = {fixture, shape};
        return *fixture;
    }

    void Queue(ContactQueue::Kind kind, b2Contact& contact) {
        Collider& a = *ColliderOf(contact.GetFixtureA());
        Collider& b = *ColliderOf(contact.GetFixtureB());
        // Both sides get a notice. The tag is stored now because the other collider may be gone by
        // the time of delivery.
        contacts_.Push(kind, a, {b, b.Tag()});
        contacts_.Push(kind, b, {a, a.Tag()});
    }

    ContactQueue& contacts_;
    b2World world_{b2Vec2_zero};
    b2Body* scenery_;
    std::unordered_map<const Body*, b2Body*> bodies_;
    // Only colliders that have a fixture at present, each with the shape last given to Box2D.
    std::unordered_map<const Collider*, Solid> solids_;
};

// The queue is declared before the world, so it already exists when the world takes a reference to
// it.
Physics::Physics() : world_(std::make_unique<World>(contacts_)) {
    Engine::Get().physicsStep.Add(this, &Physics::Step);
}

// Defined here because the header only declares `World`, and the pointer needs the full class to
// delete it.
Physics::~Physics() = default;

void Physics::RefreshTriggers() {
    triggers_.Update(colliders_, /*alongLastStep=*/false, contacts_);
    // The queue is shared, so this also delivers collision notices still waiting, such as exits
    // caused by disabling a collider.
    contacts_.Deliver();
}

void Physics::Add(Body& body) {
    bodies_.push_back(&body);
    world_->Add(body);
}

void Physics::Remove(Body& body) {
    std::erase(bodies_, &body);
    world_->Remove(body);
}

void Physics::Add(Collider& collider) {
    // No fixture yet: the next step creates it once it has read the collider's fields.
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    world_->Remove(collider);
}

void Physics::Step() {
    for (Collider* collider : colliders_) world_->Read(*collider);
    for (Body* body : bodies_) world_->Read(*body);
    world_->Step(gravity);
    for (Body* body : bodies_) world_->Write(*body);
    // Cast after the loops over the bodies, so a listener that disables one does not change the
    // vector while it is being walked.
    Engine::Survive([this] { stepped.Cast(); });
    triggers_.Update(colliders_, /*alongLastStep=*/true, contacts_);
    contacts_.Deliver();
}

}  // namespace kolbrix
