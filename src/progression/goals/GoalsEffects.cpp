/*
 * Builds a pulsing glow with looping sparkles under one new node, which the caller can switch on
 * and off as a whole.
 */
#include "progression/goals/GoalsEffects.h"

#include "engine/render/ParticleEffect.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

Node& AddGlitter(Node& parent, std::string name, float size, Color color) {
    return parent.Instantiate(std::move(name), [&](Node& node) {
        kit::Pulse(kit::Picture(node, "glow", at::Size(size, size), "FxGlow", color.WithAlpha(0.7F)).GetNode(), 1.15F);
        // Every length scales with `size`: at 380 the radius runs from 114 to 159.6, and the
        // negative gravity of -57 makes the sparkles rise.
        const ParticleSettings sparkles{.sprite = "FxSparkle",
                                        .rate = 6,
                                        .loop = true,
                                        .lifetime = {0.8F, 1.4F},
                                        .radius = {size * 0.3F, size * 0.42F},
                                        .gravity = -size * 0.15F,
                                        .size = {size * 0.1F, size * 0.18F},
                                        .colors = {color, kWhite},
                                        .fadeIn = 0.3F};
        // Lets the sparkles start again whenever the node is switched back on.
        node.AddChild("sparkles").Add<ParticleEffect>(sparkles).playOnEnable = true;
    });
}

}  // namespace kolbrix
