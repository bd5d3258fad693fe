/*
 * Builds the power-up for a catalogue entry and gives each kind its effect on the match. Firing
 * plays a sound, changes the goal, a size or the shot strength, remembers what was changed, and
 * ends with the base's `UsePowerUp`, which starts the clock. When the time is up the base calls
 * the virtual `FinishPowerUp`, where the kind takes its effect back through the remembered handle
 * and then lets the base clean up.
 */
#include "match/powerups/PowerUpKinds.h"

#include "core/GameManager.h"
#include "core/audio/Sound.h"
#include "match/Match.h"
#include "match/effects/PitchEffects.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
#include "match/pitch/Goal.h"
#include "match/pitch/Resizer.h"

namespace kolbrix {
namespace {

PowerUp& InstantiateKind(const PowerUpManager::Template& entry, Node& parent) {
    using enum Structs::PowerUpTypes;
    const std::string name = "PowerUp" + NameOf(entry.type);
    switch (entry.type) {
        case GoalWall: return parent.Instantiate<PowerUpGoalWall>(name, entry);
        case GiantBall: return parent.Instantiate<PowerUpGiantBall>(name, entry);
        case GiantPlayer: return parent.Instantiate<PowerUpGiantPlayer>(name, entry);
        case SmallRival: return parent.Instantiate<PowerUpSmallRival>(name, entry);
        case SuperShot: return parent.Instantiate<PowerUpSuperShot>(name, entry);
    }
    // Reached only by a type that none of the cases names, so a new kind needs a case above.
    throw std::out_of_range("no such power-up");
}

}  // namespace

PowerUp& MakePowerUp(const PowerUpManager::Template& entry, Node& parent) {
    PowerUp& powerUp = InstantiateKind(entry, parent);
    powerUp.type = entry.type;
    powerUp.totalTime = entry.totalTime;
    return powerUp;
}

void PowerUpGoalWall::UsePowerUp() {
    PlaySfx(&SoundBank::powerUpActivateGoalWall);
    deactivating = false;
    goal_ = match::Scene().GoalOf(isP1);
    goal_->ActivateWall();
    // The base comes last because with a `totalTime` of 0 it calls `FinishPowerUp` at once, and
    // that must find `goal_` set and the wall up.
    PowerUp::UsePowerUp();
}

void PowerUpGoalWall::FinishPowerUp() {
    PlaySfx(&SoundBank::powerUpDeactivateGoalWall);
    if (goal_) goal_->DeactivateWall();
    PowerUp::FinishPowerUp();
}

void PowerUpGoalWall::OnUpdate() {
    PowerUp::OnUpdate();
    // The base has just moved the clock, and may have finished the power-up, which clears
    // `isActive` and rules out a late warning. With a `totalTime` of 10 and a `timeToAlarm` of 2,
    // the warning starts once `activeTime` passes 8, and `deactivating` keeps it from starting
    // twice.
    if (!isActive || deactivating || totalTime - activeTime >= timeToAlarm) return;
    deactivating = true;
    goal_->WillDeactivateWall();
}

void SizePowerUp::Resize(Resizer& target) {
    // Remembered so that `FinishPowerUp` takes the factor off the same object that received it.
    target_ = target;
    target.AddFactor(sizeMultiplier);
}

void SizePowerUp::FinishPowerUp() {
    // Removes the factor by its value, so `sizeMultiplier` must not change while the power-up
    // runs. If it was never fired, `target_` is empty and no size is touched.
    if (target_) target_->RemoveFactor(sizeMultiplier);
    PowerUp::FinishPowerUp();
}

void PowerUpGiantBall::Build(const PowerUpManager::Template& entry) {
    SizePowerUp::Build(entry);
    growBallVFX = fx::AddBallGrowth(GetNode(), "growBallVFX");
}

void PowerUpGiantBall::UsePowerUp() {
    PlaySfx(&SoundBank::powerUpGiantBall);
    Resize(*match::Ball().resizer);
    followRoutine = GameManager::instance->StartRoutine(FollowBall());
    PowerUp::UsePowerUp();
}

void PowerUpGiantBall::FinishPowerUp() {
    followRoutine.Stop();
    growBallVFX->Stop();
    SizePowerUp::FinishPowerUp();
}

Routine PowerUpGiantBall::FollowBall() {
    growBallVFX->Play();
    // Moves this node, and the effect with it, to where the ball is drawn on each frame, until the
    // routine is stopped or the node goes inactive.
    while (GetNode().IsActiveInHierarchy()) {
        GetNode().SetWorldPosition(match::Ball().body->DrawnPosition());
        co_await NextFrame();
    }
}

void PowerUpGiantPlayer::UsePowerUp() {
    PlaySfx(&SoundBank::powerUpGiantPlayer);
    Resize(*Owner().resizer);
    fx::PlayGrowth(Owner().GetNode(), "playerGrowVFX");
    PowerUp::UsePowerUp();
}

void PowerUpSmallRival::UsePowerUp() {
    PlaySfx(&SoundBank::powerUpSmallPlayer);
    Resize(*Opponent().resizer);
    fx::PlayShrinking(Opponent().GetNode(), "shrinkPlayerVFX");
    PowerUp::UsePowerUp();
}

void PowerUpSuperShot::Build(const PowerUpManager::Template& entry) {
    shotMultiplier = entry.shotMultiplier;
    playerSuperShotVFX = fx::AddAura(GetNode(), "playerSuperShotVFX");
}

void PowerUpSuperShot::UsePowerUp() {
    constexpr Vec2 kAuraPlace{0, 1};
    shooter_ = Owner();
    playerSuperShotVFX->GetNode().SetParent(shooter_->GetNode());
    playerSuperShotVFX->GetNode().position = kAuraPlace;
    playerSuperShotVFX->Play();
    // Multiplied rather than assigned, so that dividing on finish leaves other changes in place: 2
    // times 1.5 gives 3, and 3 divided by 1.5 gives 2 again.
    shooter_->shotMultiplier *= shotMultiplier;
    PlaySfx(&SoundBank::powerUpActivateSuperShot);
    PowerUp::UsePowerUp();
}

void PowerUpSuperShot::FinishPowerUp() {
    if (playerSuperShotVFX) playerSuperShotVFX->Stop();
    if (shooter_) shooter_->shotMultiplier /= shotMultiplier;
    PowerUp::FinishPowerUp();
}

void PowerUpSuperShot::OnDestroy() {
    // Once fired it hangs on the footballer, who stays for a rematch.
    if (playerSuperShotVFX) playerSuperShotVFX->DestroyNode();
}

}  // namespace kolbrix
