/*
 * Creates particle effects as new child nodes of a given parent and returns them for the caller to
 * tint, play or ignore. `Burst` and `Confetti` emit a single burst, while `Twinkles` loops and
 * starts by itself when its node is enabled. `Burst` scales its sizes and speeds with a radius;
 * `Confetti` has fixed ones.
 */
#include "progression/chests/Celebration.h"

#include "ui/kit/Palette.h"

namespace kolbrix::celebration {

ParticleEffect& Burst(Node& parent, std::string name, float radius) {
    // The ring grows past the radius while it fades. For a radius of 420 its size goes from 210 to
    // 4.5 times that, 945, a little more than the diameter of 840.
    auto& effect = parent.AddChild(std::move(name))
                       .Add<ParticleEffect>(ParticleSettings{.sprite = "FxRing",
                                                             .additive = true,
                                                             .burst = 1,
                                                             .lifetime = 0.5F,
                                                             .size = radius / 2,
                                                             .endScale = 4.5F,
                                                             .fadeOut = 0.8F});
    // The stars scale with the radius too: 420 gives speeds from 1050 to 2100 and sizes from 30 to
    // 60. Keep the factors in step with the ring's, or the two parts will no longer reach equally
    // far.
    return effect.AddLayer({.sprite = "FxStar",
                            .burst = 22,
                            .lifetime = {0.5F, 0.9F},
                            .speed = {radius * 2.5F, radius * 5},
                            .drag = 4,
                            .rotation = {0, 360},
                            .spin = {-240, 240},
                            .size = {radius / 14, radius / 7},
                            .endScale = 0.5F});
}

ParticleEffect& Confetti(Node& parent, std::string name) {
    using namespace palette;
    // Nothing here follows the parent's size, so a larger or smaller spray needs other numbers or
    // a scaled node.
    return parent.AddChild(std::move(name))
        .Add<ParticleEffect>(ParticleSettings{.sprite = "FxConfetti",
                                              .burst = 90,
                                              .lifetime = {1.3F, 2.2F},
                                              .speed = {600, 2200},
                                              .spread = 220,
                                              .gravity = 900,
                                              .drag = 3,
                                              .rotation = {0, 360},
                                              .tumble = {300, 800},
                                              .size = {22, 38},
                                              .colors = {kGold, kCoral, kCyan, kGreen, kViolet, kWhite}});
}

ParticleEffect& Twinkles(Node& parent, std::string name, Vec2 area, float perSecond) {
    // A sparkle lives about one second on average, so `perSecond` is also roughly the number seen
    // at once: 9 gives about nine. The area does not enter into it, so a larger area with the same
    // rate looks sparser.
    auto& effect = parent.AddChild(std::move(name))
                       .Add<ParticleEffect>(ParticleSettings{.sprite = "FxSparkle",
                                                             .rate = perSecond,
                                                             .loop = true,
                                                             .lifetime = {0.7F, 1.4F},
                                                             .area = area,
                                                             .speed = {10, 50},
                                                             .spread = 40,
                                                             .size = {28, 72},
                                                             .colors = {kWhite, palette::kGold},
                                                             .fadeIn = 0.35F,
                                                             .fadeOut = 0.5F});
    // The callers that just place twinkles in a layout drop the result and do not call `Play`, so
    // they depend on this.
    effect.playOnEnable = true;
    return effect;
}

}  // namespace kolbrix::celebration
