/*
 * Builds the stage chest from its feet up: the picture, a light beam and three particle effects at
 * the mouth. The continuous sparks, the opening blast and the spray for a card are separate
 * effects, because `ChestController` starts and stops them at different moments. The lid is the
 * picture's own top image, borrowed through `top` so that it can fly off alone.
 */
#include "engine/render/ParticleEffect.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestPicture.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

constexpr float kSide = 660;
// Heights above the feet, from the proportions of the chests' pictures.
constexpr float kMiddle = kSide * 228 / 512;
// About 276 above the feet, and `kMiddle` about 294. As half the side is 330, the picture's lower
// edge lies some 36 below the feet.
constexpr float kMouth = kSide * 214 / 512;

/// Prizes that leap out and rain down.
ParticleSettings Fountain(const char* sprite, int count, float speed) {
    // Speeds spread from 55% to the full value, so 1900 gives 1045 to 1900. At 2400 of gravity the
    // fastest climbs for about 0.8 seconds, less than the shortest life of 1.1, so the pieces are
    // seen falling again.
    return {.sprite = sprite,
            .burst = count,
            .lifetime = {1.1F, 1.6F},
            .area = {240, 20},
            .speed = {speed * 0.55F, speed},
            .spread = 85,
            .gravity = 2400,
            .rotation = {-40, 40},
            .spin = {-200, 200},
            .size = {54, 96},
            .fadeOut = 0.2F};
}

// All layers belong to one effect, so a single `Play` sets off glow, ring, streaks, coins and gems
// together.
ParticleEffect& Blast(Node& node) {
    return node
        .Add<ParticleEffect>(ParticleSettings{.sprite = "FxGlow",
                                              .additive = true,
                                              .burst = 2,
                                              .lifetime = 0.6F,
                                              .size = 600,
                                              .endScale = 5,
                                              .colors = {palette::kGold},
                                              .fadeOut = 0.9F})
        .AddLayer({.sprite = "FxRing",
                   .additive = true,
                   .burst = 1,
                   .lifetime = 0.7F,
                   .size = 200,
                   .endScale = 11,
                   .fadeOut = 0.8F})
        .AddLayer({.sprite = "FxStreak",
                   .additive = true,
                   .burst = 28,
                   .lifetime = {0.3F, 0.6F},
                   .radius = 160,
                   .speed = {1200, 2600},
                   .drag = 2,
                   .faceMotion = true,
                   .size = {160, 320}})
        .AddLayer(Fountain("IconCoin", 26, 1900))
        .AddLayer(Fountain("IconGem", 8, 1800));
}

// One recipe for two uses: a rate above zero makes it loop, as with 45 for the idle sparks, while
// a rate of zero leaves one burst, as with 18 for a card.
ParticleSettings RisingSparks(int burst, float rate) {
    return {.sprite = "FxSparkle",
            .additive = true,
            .burst = burst,
            .rate = rate,
            .loop = rate > 0,
            .lifetime = {0.5F, 1},
            .area = {320, 30},
            .speed = {400, 1100},
            .spread = 60,
            .drag = 1.5F,
            .size = {36, 90},
            .colors = {kWhite, palette::kGold}};
}

}  // namespace

void ChestController::Build(Structs::ChestType chestType) {
    // It rocks and swells from its feet.
    model = kit::Group(GetNode(), "model", at::Center(0, -kFeet, 0, 0));
    // Measured from the feet. The feet are 150 below the node, so the mouth is about 126 above it.
    const Box mouth = at::Center(0, kMouth, 0, 0);

    light = kit::Group(*model, "light", mouth);
    Image& beam = kit::Picture(*light, "beam", at::Center(0, 330, 700, 720), "FxBeam", palette::kGold.WithAlpha(0.6F));
    beam.fit = Image::Fit::Stretch;
    beam.additive = true;
    kit::Pulse(beam.GetNode(), 1.06F, 0.9F);
    // Stays dark until `Open`, and `DoOut` puts it out again.
    light->SetActive(false);

    auto& picture = model->Instantiate<ChestPicture>("picture", at::Center(0, kMiddle, kSide, kSide));
    picture.Show(chestType);
    top = picture.chestTop->GetNode();
    top->name = "top";

    // An empty node that marks where cards start; the panel reads its world position, so it
    // follows the chest.
    initCard = kit::Group(*model, "initCard", mouth);
    vfxIdle = kit::Group(*model, "vfxIdle", mouth).Add<ParticleEffect>(RisingSparks(0, 45));
    vfxCard = kit::Group(*model, "vfxCard", mouth).Add<ParticleEffect>(RisingSparks(18, 0));
    vfxCard->AddLayer(Fountain("IconCoin", 4, 1200));
    vfxOpen = Blast(kit::Group(*model, "vfxOpen", mouth));
}

}  // namespace kolbrix
