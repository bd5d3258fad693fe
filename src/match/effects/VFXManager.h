#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class ParticleEffect;

KOLBRIX_ENUM(FX_TYPE, FX_GRASS, FX_HIT, FX_JUMP)

/// The three effects that the ball and the footballers share, each moved to where it is wanted. `GameScene` owns it.
class VFXManager : public Singleton<VFXManager> {
public:
    void Build();

    Handle<ParticleEffect> grassVFX;
    Handle<ParticleEffect> hitVFX;
    Handle<ParticleEffect> jumpVFX;

    void PlayVFX(FX_TYPE type, Vec2 position) const;

protected:
    void Awake() override;
};

}  // namespace kolbrix
