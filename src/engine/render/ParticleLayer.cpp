/*
 * Emits, moves and draws the particles of one layer. `Advance` moves the living and removes the
 * expired, then adds as many as `TakeDue` counts, each rolled by `Spawn`. After birth only age,
 * velocity and position change; `Draw` works out scale, rotation and colour from them and the
 * settings.
 */
#include "engine/render/ParticleLayer.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/render/Painter.h"

namespace kolbrix {
namespace {

float Roll(FloatRange range) {
    // A fixed value takes nothing from the random stream.
    return range.min == range.max ? range.min : Lerp(range.min, range.max, Random::Cosmetic().Value());
}

float RollAroundZero(float width) {
    return Roll({-width / 2, width / 2});
}

/// 0 at the end of a life, rising to 1 over `share` of it.
float Fade(float fromEnd, float share) {
    // With a share of 0.25, a point 0.1 from the end gives 0.4. A share of 0 gives 1 without
    // dividing.
    return fromEnd < share ? fromEnd / share : 1;
}

}  // namespace

ParticleLayer::ParticleLayer(ParticleSettings layerSettings)
    : settings(std::move(layerSettings)), sprite_(Sprite::Load(settings.sprite)) {}

void ParticleLayer::StartEmitting() {
    emitting_ = true;
    burstDue_ = true;
    // Below zero the clock is still counting down the delay.
    cycleTime_ = -settings.delay;
    // A stream shows its first particle at once, however slow it is.
    owed_ = settings.rate > 0 ? 1 : 0;
}

void ParticleLayer::Advance(float seconds, const Affine& emitter, float sizeMultiplier) {
    // Being exponential, the drag over a second does not depend on how many frames divide it.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= settings.gravity * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Added after the move, so new particles are first drawn where they were born, at age 0.
    for (int due = TakeDue(seconds); due > 0; --due) particles_.push_back(Spawn(emitter, sizeMultiplier));
}

int ParticleLayer::TakeDue(float seconds) {
    if (!emitting_) return 0;
    // The delay earns nothing: a step of 0.3 from -0.1 streams for 0.2 seconds.
    const float from = std::max(cycleTime_, 0.0F);
    cycleTime_ += seconds;
    if (cycleTime_ < 0) return 0;

    const float until = settings.loop ? cycleTime_ : std::min(cycleTime_, settings.duration);
    owed_ += settings.rate * (until - from);
    // Of 2.5 owed, 2 are born and 0.5 carries over, so slow rates are not lost to rounding.
    const int streamed = static_cast<int>(owed_);
    owed_ -= static_cast<float>(streamed);
    const int burst = std::exchange(burstDue_, false) ? settings.burst : 0;

    if (!settings.loop) {
        // Without a rate, the layer is done after its burst.
        emitting_ = settings.rate > 0 && cycleTime_ < settings.duration;
    } else if (cycleTime_ >= settings.duration) {
        // Subtracting keeps the overshoot, so cycles do not drift. The next cycle's burst comes
        // with the next call.
        cycleTime_ -= settings.duration;
        burstDue_ = true;
    }
    return burst + streamed;
}

ParticleLayer::Particle ParticleLayer::Spawn(const Affine& emitter, float sizeMultiplier) const {
    // A direction of 90 with a spread of 40 gives 70 to 110 degrees.
    const float angle = Radians(settings.direction + RollAroundZero(settings.spread));
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 inArea{RollAroundZero(settings.area.x), RollAroundZero(settings.area.y)};
    return {.birthplace = emitter,
            .position = inArea + heading * Roll(settings.radius),
            .velocity = heading * Roll(settings.speed),
            .color = settings.colors.empty() ? kWhite : Random::Cosmetic().Pick(settings.colors),
            .size = Roll(settings.size) * sizeMultiplier,
            .rotation = Roll(settings.rotation),
            .spin = Roll(settings.spin),
            .tumble = Roll(settings.tumble),
            .lifetime = Roll(settings.lifetime),
            .age = 0};
}

void ParticleLayer::Draw(Painter& painter, Color tint) const {
    if (!sprite_) return;
    const Affine nodeToPixels = painter.toPixels;
    for (const Particle& particle : particles_) {
        // Drawn through the transform of its birth, a particle stays behind when the node moves.
        if (settings.worldSpace) painter.toPixels = painter.worldToPixels * particle.birthplace;
        painter.Draw(sprite_, PoseOf(particle), ColorOf(particle) * tint,
                     settings.additive ? Blend::Additive : Blend::Normal);
    }
    // Whatever draws next with this painter expects the node's own transform.
    painter.toPixels = nodeToPixels;
}

Affine ParticleLayer::PoseOf(const Particle& particle) const {
    const float lifeLeft = 1 - particle.age / particle.lifetime;
    // The square makes shrinking quick at first: with an `endScale` of 0, a quarter of the size is
    // left at half life.
    const float scale = particle.size * Lerp(settings.endScale, 1.0F, lifeLeft * lifeLeft) / sprite_->size.x;
    // Squeezing the height by a cosine looks like turning over: edge-on at 90 degrees, upside down
    // at 180.
    const float flatness = std::cos(Radians(particle.tumble * particle.age));
    float rotation = particle.rotation + particle.spin * particle.age;
    // Dividing by `Radians(1)` turns the angle into degrees, like the other rotations.
    if (settings.faceMotion) rotation += std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1);
    return Affine::From(particle.position, rotation, {scale, scale * flatness});
}

Color ParticleLayer::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * Lerp(kWhite, settings.endTint, life);
    color.a *= Fade(life, settings.fadeIn) * Fade(1 - life, settings.fadeOut);
    return color;
}

}  // namespace kolbrix
