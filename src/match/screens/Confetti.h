// The paper that celebrates a goal and a victory, in the units of the interface.
#pragma once

#include "engine/render/ParticleEffect.h"

namespace kolbrix {

/// Thrown out of the node once.
ParticleSettings ConfettiBurst();
/// Falling from a line through the node, as wide as the widest screen, until stopped.
ParticleSettings ConfettiRain();

}  // namespace kolbrix
