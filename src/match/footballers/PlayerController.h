#pragma once

#include "match/pitch/GravityRamp.h"

namespace kolbrix {

class ParticleEffect;
class PlayerAnimationController;
class PlayerBallCollisions;
class PlayerBallShots;
class PlayerPowerUps;
class PlayerRender;
class Resizer;
class SpriteRenderer;
struct CardPlayerStats;

/// Where a stat of 0 to 100 lies between the worst and the best that the settings allow.
constexpr float StatShare(int stat) {
    return static_cast<float>(stat) * 0.01F;
}

/// One footballer of a match, with the origin at the feet. `GameDirector` makes and destroys it. The user's buttons
/// and the rival both drive theirs through the hub's input events, each footballer obeying those of its own side.
class PlayerController : public Component {
public:
    void Build(bool ofP1);

    Handle<PlayerPowerUps> playerPowerUps;
    Handle<PlayerRender> playerAspect;
    Handle<PlayerAnimationController> animationController;
    Handle<PlayerBallCollisions> playerBallCollisions;
    Handle<PlayerBallShots> playerBallShots;
    Handle<Body> body;
    Handle<SpriteRenderer> shadow;
    Handle<SpriteRenderer> freeze;
    Handle<Resizer> resizer;

    // The card's stats, and what they come to.
    int speed = 1;
    int jump = 1;
    int highShot = 1;
    int lowShot = 1;
    int size = 1;
    float currentSpeed = 1;
    float currentJump = 1;
    /// Above 1 every shot is a super shot.
    float shotMultiplier = 1;

    bool isP1 = false;
    bool movingLeft = false;
    bool movingRight = false;
    bool isGrounded = true;
    bool isHighShot = false;
    /// A shot is under way, and strikes the ball if that comes within reach before the swing ends.
    bool isShooting = false;
    Vec2 newVelocity{0, 0};
    GravityRamp gravityTween;
    Handle<PlayerController> otherPlayer;

    /// Takes on the look, the stats and the power-ups of whoever plays this side in this match.
    void Setup();
    void CalculateStats();
    /// Stands still and lets go of both directions.
    void ResetPlayer();
    void PlaceAt(Vec2 position);
    Vec2 Position() const { return body->Position(); }
    bool collidingPlayer() const { return playerContacts_ > 0; }

    // `ofP1` is the side that the input is meant for.
    void MoveLeft(bool ofP1, bool press);
    void MoveRight(bool ofP1, bool press);
    void Jump(bool ofP1);
    void ShootHigh(bool ofP1);
    void ShootLow(bool ofP1);

    void DoHitBall();
    void DoHighShot(Vec2 stickPos);
    void DoLowShot(Vec2 stickPos);
    void RestoreGravity() { gravityTween.Kill(); }
    void EndShooting() { isShooting = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    CardPlayerStats DressAsUser();
    CardPlayerStats DressAsRival();
    void UpdateShadow();
    void DoFixedUpdate();
    void Run();
    void FollowMovementLessons();
    void Steer(bool left, bool right);
    void Swing(bool high);
    void OnCollisionEnter(const Contact& contact);
    void OnCollisionExit(const Contact& contact);
    void LandIfDown();
    void KickUpDust();

    Handle<ParticleEffect> dustVFX_;
    Handle<ParticleEffect> swooshVFX_;
    // Counted, because the head and the trunk each make contacts of their own.
    int playerContacts_ = 0;
    int groundContacts_ = 0;
};

}  // namespace kolbrix
