#pragma once

#include "match/pitch/GravityRamp.h"

namespace kolbrix {

class Collider;
class ParticleEffect;
class Resizer;
class SpriteRenderer;
class Trail;

/// The match ball, which `GameScene` owns. It bends high shots, springs free when it is trapped between the
/// footballers, and stops dead on a goal. Move it with `PlaceAt`, never through its node.
class BallController : public Component {
public:
    void Build();

    Handle<Body> body;
    Handle<SpriteRenderer> renderer;
    Handle<SpriteRenderer> shadow;
    GravityRamp gravityTweener;
    Handle<ParticleEffect> superShotVFX;
    /// A high shot is pulled down over `ticksShot` physics steps, and on until the ball next touches something.
    bool isHighShot = false;
    int ticksShot = 1;
    Handle<Trail> trail;
    Handle<Collider> surface;
    Handle<Resizer> resizer;

    Vec2 Position() const { return body->Position(); }
    Vec2 Velocity() const { return body->velocity; }
    /// Jumps there, keeping its velocity. Whoever can reach it there may shoot at once.
    void PlaceAt(Vec2 position);
    /// Stops it, under normal gravity.
    void ResetBall();
    void AddForce(Vec2 force, ForceMode mode);
    /// A hidden ball takes no part in the match.
    void EnableBall(bool enable);

    /// Stops it for the shot that follows, and keeps the touch it was already making from spoiling that shot.
    void BeginShot(bool byP1);
    /// True while the contacts of the first step after a shot are delivered: they date from before it.
    bool WasJustShotBy(bool isP1) const { return stepsSinceShot_ == 1 && shotByP1_ == isP1; }
    /// Back to plain flight, as after any touch.
    void EndShot();
    void FinishGravity() { gravityTweener.Kill(); }
    /// The better the shooter's stat, the less gravity comes back.
    void RecoverGravity(int highShot);

    void ExplodeBall(bool isP1);
    void FinishBall();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void DoUpdate();
    void DoFixedUpdate();
    void RescueIfTrapped();
    void KeepInPlay();
    void OnCollision(const Contact& contact);
    void RefreshReach() const;

    Handle<SpriteRenderer> glow_;
    int stepsSinceShot_ = 2;
    bool shotByP1_ = false;
};

}  // namespace kolbrix
