/*
 * Two presets for celebration paper share one look from Paper and differ only in how the pieces
 * are let out, so a change to colours, size or spin there reaches both.
 */
#include "match/screens/Confetti.h"

#include "ui/kit/Palette.h"

namespace kolbrix {
namespace {

ParticleSettings Paper() {
    return {.sprite = "FxConfetti",
            .rotation = {0, 360},
            .spin = {-240, 240},
            .tumble = {200, 600},
            .size = {24, 44},
            .colors = {palette::kGold, palette::kCoral, palette::kCyan, palette::kGreen, palette::kViolet, kWhite},
            .fadeOut = 0.25F};
}

}  // namespace

ParticleSettings ConfettiBurst() {
    ParticleSettings paper = Paper();
    // A burst count with no rate or loop makes this a single throw.
    paper.burst = 110;
    paper.delay = 0.2F;
    paper.lifetime = {1.3F, 2.1F};
    paper.area = {700, 120};
    paper.speed = {500, 1900};
    paper.gravity = 650;
    paper.drag = 2.2F;
    return paper;
}

ParticleSettings ConfettiRain() {
    ParticleSettings paper = Paper();
    paper.rate = 34;
    paper.loop = true;
    paper.lifetime = {3.5F, 5};
    // With no height the area is a line, and the direction of -90 sends the paper down from it.
    paper.area = {2520, 0};
    paper.speed = {180, 380};
    paper.direction = -90;
    paper.spread = 50;
    return paper;
}

}  // namespace kolbrix
