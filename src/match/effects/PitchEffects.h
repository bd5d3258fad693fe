// What every particle effect on the pitch looks like. Each is made on a new child of `parent`, in metres.
#pragma once

#include <string>

#include "engine/render/ParticleEffect.h"

namespace kolbrix::fx {

// Bursts, for each `Play`.
ParticleEffect& AddGrass(Node& parent, std::string name);
ParticleEffect& AddHit(Node& parent, std::string name);
ParticleEffect& AddJumpDust(Node& parent, std::string name);
ParticleEffect& AddKickSwoosh(Node& parent, std::string name);
/// These two throw their pieces towards negative x: out of the right-hand goal.
ParticleEffect& AddGoalBurst(Node& parent, std::string name);
ParticleEffect& AddShieldShards(Node& parent, std::string name);

// These go on until they are stopped.
ParticleEffect& AddRunDust(Node& parent, std::string name);
ParticleEffect& AddBallFire(Node& parent, std::string name);
ParticleEffect& AddBallGrowth(Node& parent, std::string name);
ParticleEffect& AddAura(Node& parent, std::string name);

// Round a footballer: these play at once, and remove themselves.
void PlayGrowth(Node& footballer, std::string name);
void PlayShrinking(Node& footballer, std::string name);

}  // namespace kolbrix::fx
