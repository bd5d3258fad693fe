#pragma once

#include <vector>

#include "engine/render/ParticleSettings.h"
#include "engine/render/Sprite.h"

namespace kolbrix {

class Painter;

/// The living particles of one `ParticleSettings`. A `ParticleEffect` owns and drives it.
class ParticleLayer {
public:
    explicit ParticleLayer(ParticleSettings layerSettings);

    /// May be changed while playing, except for the sprite.
    ParticleSettings settings;

    void StartEmitting();
    void StopEmitting() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsIdle() const { return !emitting_ && particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    /// `emitter` is the node's place in the world now.
    void Advance(float seconds, const Affine& emitter, float sizeMultiplier);
    void Draw(Painter& painter, Color tint) const;

private:
    struct Particle {
        Affine birthplace;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float tumble;
        float lifetime;
        float age;
    };

    int TakeDue(float seconds);
    Particle Spawn(const Affine& emitter, float sizeMultiplier) const;
    Affine PoseOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    Sprite sprite_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0;  ///< Negative during the delay.
    float owed_ = 0;       ///< The fraction of a particle that the rate has gathered.
};

}  // namespace kolbrix
