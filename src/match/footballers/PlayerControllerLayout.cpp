/*
 * Puts together a footballer's node: its size and power-up components, the body with its two
 * colliders, the ball handling, and then the pictures and effects. Build fills the handles that
 * the controller's other methods use, such as animationController and swooshVFX_ for a swing, so
 * it has to run before them. The helpers above it add the colliders and the user's marker.
 */
#include "core/avatar/PlayerRender.h"
#include "core/data/Structs.h"
#include "engine/animation/Tween.h"
#include "match/effects/PitchEffects.h"
#include "match/footballers/PlayerAnimationController.h"
#include "match/footballers/PlayerBall.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/Pitch.h"
#include "match/pitch/Resizer.h"
#include "match/pitch/Scenery.h"
#include "match/powerups/PlayerPowerUps.h"

namespace kolbrix {
namespace {

void AddColliders(Node& node) {
    constexpr float kTrunkRadius = 0.27F;
    constexpr float kHeadRadius = 0.32F;
    constexpr float kHeadHeight = 0.8F;
    // The trunk is centred one radius up, so it spans 0 to 0.54 and the node's origin lies at the
    // feet. The head spans 0.48 to 1.12 and overlaps it, which leaves no gap between the two.
    auto& trunk = node.Add<Collider>(Shape::Circle(kTrunkRadius, {0, kTrunkRadius}));
    auto& head = node.Add<Collider>(Shape::Circle(kHeadRadius, {0, kHeadHeight}));
    trunk.category = head.category = pitch::kFootballerCategory;
    trunk.friction = 0.16F;
    head.friction = 0;
}

/// The arrow that bobs over the user's footballer, clear of the tallest hat.
void AddYouMarker(Node& node) {
    constexpr float kHeight = 1.6F;
    Node& marker = pitch::AddPicture(node, "youMarker", "YouMarker").GetNode();
    marker.position = {0, kHeight};
    // The yoyo swings between 1.6 and 1.68, taking 0.45 seconds each way.
    tween::MoveY(marker, kHeight + 0.08F, 0.45F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

void PlayerController::Build(bool ofP1) {
    isP1 = ofP1;
    Node& node = GetNode();
    node.tag = Structs::TagPlayer;
    node.sortingOrder = pitch::kFootballerDepth;
    resizer = node.Add<Resizer>();
    playerPowerUps = node.Add<PlayerPowerUps>();

    body = node.Add<Body>();
    body->isKinematic = true;
    body->mass = 60;
    AddColliders(node);
    playerBallCollisions = node.Add<PlayerBallCollisions>();
    playerBallCollisions->player = this;
    playerBallShots = node.Instantiate<PlayerBallShots>("playerBallShots", *this);

    shadow = pitch::AddPicture(node, "shadow", "Shadow", pitch::kShadowDepth);
    dustVFX_ = fx::AddRunDust(node, "dustVFX");
    playerAspect = AddAvatar<PlayerAnimationController>(node, "playerAspect", kAvatarHeightOnPitch);
    playerAspect->skeletonRenderer->rimLight = kRimLightOnPitch;
    // The animation controller sits on the avatar's own node, not on the footballer's, so it is
    // fetched from there and then given its way back to this object.
    animationController = playerAspect->GetNode().Get<PlayerAnimationController>();
    animationController->playerController = this;
    playerAspect->GetNode().Add<PlayerAnimationListener>(*animationController);

    swooshVFX_ = fx::AddKickSwoosh(node, "swooshVFX");
    freeze = pitch::AddPicture(node, "freeze", "Freeze");
    if (isP1) AddYouMarker(node);
}

}  // namespace kolbrix
