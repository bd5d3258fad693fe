#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Collider;
class ParticleEffect;
class SpriteRenderer;

/// One side's goal, which `GameScene` owns. It reports every ball that crosses its line, whatever the state of the
/// match, and carries the shield of the goal-wall power-up.
class Goal : public Component {
public:
    void Build(bool ofP1);

    bool isP1 = false;
    /// Where shots at this goal are aimed: just under the crossbar.
    Handle<Node> stick;
    Handle<Node> wall;
    Handle<SpriteRenderer> wallMain;
    Handle<SpriteRenderer> wallSmall;
    Handle<Node> alert;
    Handle<ParticleEffect> wallVFX;
    Color shiningCol = Color::Hex(0xFF8577);
    Color normalCol = Color::Hex(0x5CE1FF);

    /// The shield stops the ball from this moment until `DeactivateWall`, however high it is drawn.
    void ActivateWall();
    /// Flashes a warning and sinks.
    void WillDeactivateWall();
    void DeactivateWall();
    void DeactivateAlert() { alert->SetActive(false); }
    bool IsWalled() const { return wall->IsActive(); }

protected:
    void OnEnable() override;

private:
    void BuildShield(Node& frame);
    void OnLineCrossed(const Contact& contact);
    Routine SettleColours();
    Routine WarnAndSink();

    Handle<Collider> line_;
    Handle<Node> net_;
    Handle<ParticleEffect> goalVFX_;
    Task wallRoutine_;
};

}  // namespace kolbrix
