#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/ParticleLayer.h"

namespace kolbrix {

/// Sparks, dust or confetti around its node, on the pitch or in the interface. It draws on the cosmetic random stream
/// only, and gets no tick while idle. Disabling it stops it and clears its particles.
class ParticleEffect : public Graphic {
public:
    explicit ParticleEffect(ParticleSettings settings) { AddLayer(std::move(settings)); }

    bool playOnEnable = false;
    /// Goes on while the game is paused.
    bool unscaledTime = false;
    /// On the size of the particles born from now on.
    float startSizeMultiplier = 1;

    /// Another kind of particle, drawn over the earlier ones and played and stopped with them.
    ParticleEffect& AddLayer(ParticleSettings settings);
    ParticleSettings& Settings(std::size_t layer = 0) { return layers_.at(layer).settings; }

    /// Emits from the start again, keeping the particles that are alive. They appear where the node is at the end of
    /// the frame. Does nothing while disabled.
    void Play();
    /// Emits no more, and lets those alive run out.
    void Stop();
    /// Stops, and takes the particles away at once.
    void Clear();
    /// From `Play` until `Stop` or the death of the last particle.
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const;

    void Draw(Painter& painter, const Rect& rect) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    void SetTicking(bool ticking);
    void Advance();

    std::vector<ParticleLayer> layers_;
    bool playing_ = false;
    bool ticking_ = false;
};

}  // namespace kolbrix
