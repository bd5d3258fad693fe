/*
 * Puts together the ball's node: the body and its collider, then the shadow, glow, fire, trail and
 * face. Build fills the handles that BallController's other methods rely on, so it has to run
 * before Awake, which moves the shadow to another parent.
 */
#include "core/data/Structs.h"
#include "engine/render/Trail.h"
#include "match/effects/PitchEffects.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Resizer.h"
#include "match/pitch/Scenery.h"

namespace kolbrix {
namespace {

/// The ball's radius in its drawings.
constexpr float kDrawnRadius = 60;

Trail& AddTrail(Node& ball) {
    auto& trail = ball.AddChild("trail").Add<Trail>(Sprite::Load("Trail"));
    trail.emitting = false;
    trail.time = 0.28F;
    // About 0.39 m, a little wider than the ball's 0.34 m.
    trail.width = 2.3F * pitch::kBallRadius;
    trail.color = Color::Hex(0xFFE766);
    trail.endColor = Color::Hex(0xFF5A2B, 0.35F);
    return trail;
}

SpriteRenderer& AddFace(Node& ball, std::string name, std::string_view sprite) {
    SpriteRenderer& face = pitch::AddPicture(ball, std::move(name), sprite);
    // Sixty units of the drawing have to cover 0.17 m, which makes about 353 units to the metre.
    // The shine uses the same ratio, so it fits the ball exactly.
    face.unitsPerUnit = kDrawnRadius / pitch::kBallRadius;
    return face;
}

}  // namespace

void BallController::Build() {
    Node& node = GetNode();
    node.tag = Structs::TagBall;
    node.sortingOrder = pitch::kBallDepth;
    resizer = node.Add<Resizer>();

    body = node.Add<Body>();
    body->isKinematic = true;
    body->mass = 0.5F;
    body->damping = 0.1F;
    surface = node.Add<Collider>(Shape::Circle(pitch::kBallRadius));
    surface->category = pitch::kBallCategory;
    surface->restitution = 0.65F;
    surface->friction = 0.0025F;

    shadow = pitch::AddPicture(node, "shadow", "Shadow", pitch::kShadowDepth);
    glow_ = pitch::AddPicture(node, "glow", "FxGlow");
    glow_->GetNode().scale = Vec2(0.75F);
    // The glow starts with zero alpha; DoUpdate fades it in while the trail is emitting.
    glow_->color = Color::Hex(0xB86A1A, 0);
    glow_->additive = true;
    superShotVFX = fx::AddBallFire(node, "superShotVFX");
    trail = AddTrail(node);
    renderer = AddFace(node, "renderer", "Ball");
    AddFace(node, "shine", "BallShine");
}

}  // namespace kolbrix
