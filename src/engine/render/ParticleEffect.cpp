/*
 * Runs several particle layers as one effect. `Play` starts them and hooks `Advance` into the
 * engine's late update, and `Clear` unhooks it once all layers are idle. `Stop` ends only the
 * emission, so ticking can outlast `playing_` while particles remain.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/Engine.h"

namespace kolbrix {

ParticleEffect& ParticleEffect::AddLayer(ParticleSettings settings) {
    ParticleLayer& layer = layers_.emplace_back(std::move(settings));
    // A layer added during play starts now, as `Play` has already passed.
    if (playing_) layer.StartEmitting();
    return *this;
}

void ParticleEffect::Play() {
    if (!IsRunning()) return;
    for (ParticleLayer& layer : layers_) layer.StartEmitting();
    playing_ = true;
    SetTicking(true);
}

void ParticleEffect::Stop() {
    for (ParticleLayer& layer : layers_) layer.StopEmitting();
    playing_ = false;
}

void ParticleEffect::Clear() {
    Stop();
    for (ParticleLayer& layer : layers_) layer.Clear();
    SetTicking(false);
}

int ParticleEffect::ParticleCount() const {
    int count = 0;
    for (const ParticleLayer& layer : layers_) count += layer.Count();
    return count;
}

void ParticleEffect::Draw(Painter& painter, const Rect& /*rect*/) {
    for (const ParticleLayer& layer : layers_) layer.Draw(painter, color);
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::SetTicking(bool ticking) {
    // Asking again for the present state changes nothing, so `Advance` is not hooked in twice.
    if (std::exchange(ticking_, ticking) == ticking) return;
    if (ticking) {
        Engine::Get().lateUpdate.Add(this, &ParticleEffect::Advance);
    } else {
        Engine::Get().lateUpdate.Remove(this, &ParticleEffect::Advance);
    }
}

void ParticleEffect::Advance() {
    const float seconds = unscaledTime ? Time::RealDelta() : Time::Delta();
    const Affine emitter = GetNode().DrawnTransform();
    for (ParticleLayer& layer : layers_) layer.Advance(seconds, emitter, startSizeMultiplier);
    // `Clear` also resets `playing_`, which is how an effect ends without a call to `Stop`.
    if (std::ranges::all_of(layers_, &ParticleLayer::IsIdle)) Clear();
}

}  // namespace kolbrix
