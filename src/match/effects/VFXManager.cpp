/*
 * Makes one node for each shared effect, then moves and replays it on every request.
 */
#include "match/effects/VFXManager.h"

#include "match/effects/PitchEffects.h"

namespace kolbrix {

void VFXManager::Build() {
    grassVFX = fx::AddGrass(GetNode(), "grassVFX");
    hitVFX = fx::AddHit(GetNode(), "hitVFX");
    jumpVFX = fx::AddJumpDust(GetNode(), "jumpVFX");
}

// A second manager removes itself.
void VFXManager::Awake() {
    if (!ClaimInstance()) DestroyNode();
}

void VFXManager::PlayVFX(FX_TYPE type, Vec2 position) const {
    const auto play = [position](const Handle<ParticleEffect>& effect) {
        // Moved first, so that the new particles are born at `position`.
        effect->GetNode().SetWorldPosition(position);
        effect->Play();
    };
    switch (type) {
        case FX_TYPE::FX_GRASS: return play(grassVFX);
        case FX_TYPE::FX_HIT: return play(hitVFX);
        case FX_TYPE::FX_JUMP: return play(jumpVFX);
    }
}

}  // namespace kolbrix
