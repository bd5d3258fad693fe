// The five power-ups. Make them with `MakePowerUp`.
#pragma once

#include "match/powerups/PowerUp.h"

namespace kolbrix {

class Goal;
class ParticleEffect;
class Resizer;

/// Closes the owner's goal to the ball.
class PowerUpGoalWall : public PowerUp {
public:
    void Build(const PowerUpManager::Template& entry) { timeToAlarm = entry.timeToAlarm; }

    /// The wall has begun to warn that it is about to drop.
    bool deactivating = false;
    float timeToAlarm = 0;

    void UsePowerUp() override;
    void FinishPowerUp() override;
    void OnUpdate() override;

private:
    Handle<Goal> goal_;
};

/// What the three power-ups that change a size have in common.
class SizePowerUp : public PowerUp {
public:
    void Build(const PowerUpManager::Template& entry) { sizeMultiplier = entry.sizeMultiplier; }

    float sizeMultiplier = 1;

    void FinishPowerUp() override;

protected:
    void Resize(Resizer& target);

private:
    Handle<Resizer> target_;
};

class PowerUpGiantBall : public SizePowerUp {
public:
    void Build(const PowerUpManager::Template& entry);

    Handle<ParticleEffect> growBallVFX;
    Task followRoutine;

    void UsePowerUp() override;
    void FinishPowerUp() override;

private:
    Routine FollowBall();
};

class PowerUpGiantPlayer : public SizePowerUp {
public:
    void UsePowerUp() override;
};

class PowerUpSmallRival : public SizePowerUp {
public:
    void UsePowerUp() override;
};

/// Strengthens every shot of its owner.
class PowerUpSuperShot : public PowerUp {
public:
    void Build(const PowerUpManager::Template& entry);

    Handle<ParticleEffect> playerSuperShotVFX;
    float shotMultiplier = 1;

    void UsePowerUp() override;
    void FinishPowerUp() override;

protected:
    void OnDestroy() override;

private:
    Handle<PlayerController> shooter_;
};

/// A fresh power-up from its entry in the catalogue, on a new child of `parent`. It still has to be set up.
PowerUp& MakePowerUp(const PowerUpManager::Template& entry, Node& parent);

}  // namespace kolbrix
