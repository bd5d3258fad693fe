// The particles that prizes are celebrated with, in the units of the interface.
#pragma once

#include "engine/render/ParticleEffect.h"

namespace kolbrix::celebration {

/// A ring of light and a spray of stars that reach about `radius`. Tint it through the effect's `color`.
ParticleEffect& Burst(Node& parent, std::string name, float radius);
/// Coloured paper thrown up from the parent's middle.
ParticleEffect& Confetti(Node& parent, std::string name);
/// Twinkles all over `area` for as long as it is shown.
ParticleEffect& Twinkles(Node& parent, std::string name, Vec2 area, float perSecond);

}  // namespace kolbrix::celebration
