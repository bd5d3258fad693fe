/*
 * Turns tables of particle settings into effects, each on a new child node of the parent it is
 * given. Every table goes through `Add`, which builds the component from the first layer and
 * appends the rest. The functions that return an effect leave playing and stopping it to the
 * caller; the two that return nothing hand theirs to `PlayOnce`, which starts it and arranges its
 * removal. Layers in world space stay where they were born when the node moves on, while the
 * others travel with it.
 */
#include "match/effects/PitchEffects.h"

#include "match/effects/EffectHelpers.h"
#include "match/pitch/Pitch.h"

namespace kolbrix::fx {
namespace {

constexpr Color kDust = Color::Hex(0xF4FFE4, 0.85F);
constexpr Color kSpark = Color::Hex(0xFFF3A8);
constexpr Color kGold = Color::Hex(0xFFD23F);
constexpr Color kFlame = Color::Hex(0xFF7F1F);
constexpr Color kEmber = Color::Hex(0xFF4030);
constexpr Color kIce = Color::Hex(0x8FEAFF);
constexpr Color kLime = Color::Hex(0x9BF04E);
constexpr Color kViolet = Color::Hex(0xC58BFF);
constexpr Color kPink = Color::Hex(0xFF7AD0);

/// Just behind whatever it belongs to.
constexpr int kBehind = -1;
// Measured from the footballer's origin, which is at the feet.
constexpr Vec2 kChest{0, 0.55F};

// Needs at least one layer, because the first is read without a check to construct the component.
ParticleEffect& Add(Node& parent, std::string name, int depth, std::initializer_list<ParticleSettings> layers) {
    Node& node = parent.AddChild(std::move(name));
    node.sortingOrder = depth;
    auto& effect = node.Add<ParticleEffect>(*layers.begin());
    std::for_each(layers.begin() + 1, layers.end(), [&](const ParticleSettings& layer) { effect.AddLayer(layer); });
    return effect;
}

// Takes over the effect's node: its position is overwritten, and it is destroyed when the time is
// up, so nothing should hold on to it.
void PlayOnce(ParticleEffect& effect) {
    constexpr float kLongestLife = 1.5F;
    effect.GetNode().position = kChest;
    // This must outlast the slowest layer, or its last particles vanish in mid-flight. The longest
    // are the streaks of `PlayGrowth`: born for 0.4 s and alive for 0.35 s, they are gone by 0.75
    // s.
    effect.GetNode().Add<DestroyInTime>().timeToDestroy = kLongestLife;
    effect.Play();
}

// The sizes are absolute, but `endScale` is a multiple of the first, so `fromSize` must not be
// zero. From 0.4 to 3 gives 7.5, a ring that opens; from 3.2 to 0.6 gives 0.1875, one that closes
// in.
ParticleSettings Ring(Color color, float fromSize, float toSize, float seconds) {
    return {.sprite = "FxRing",
            .burst = 1,
            .lifetime = seconds,
            .size = fromSize,
            .endScale = toSize / fromSize,
            .colors = {color},
            .fadeOut = 0.7F};
}

// Works on its own copy, so a layer made by `Ring` can be switched to world space inside a table.
ParticleSettings LeftBehind(ParticleSettings settings) {
    settings.worldSpace = true;
    return settings;
}

}  // namespace

// One field a line would turn these tables into pages.
// clang-format off

ParticleEffect& AddGrass(Node& parent, std::string name) {
    // World space matters here: `VFXManager` moves its single grass node for each play, and blades
    // still in the air must not jump along with it.
    return Add(parent, std::move(name), pitch::kEffectDepth, {
        {.sprite = "FxGrass", .burst = 5, .lifetime = {0.25F, 0.4F}, .worldSpace = true, .speed = {0.8F, 2},
         .spread = 130, .gravity = 11, .rotation = {-40, 40}, .spin = {-400, 400}, .size = {0.1F, 0.17F},
         .colors = {kLime, Color::Hex(0x5CCB48), Color::Hex(0xD6FF9A)}}});
}

// The flashes are nested: one grows from 0.4 to 0.84, the other from 0.3 to 0.51 and dies sooner.
// Their random rotation keeps repeated hits from looking alike. All four layers stay in world
// space, because the node is shared and may be moved while they are still showing.
ParticleEffect& AddHit(Node& parent, std::string name) {
    return Add(parent, std::move(name), pitch::kBallDepth + kBehind, {
        LeftBehind(Ring(kSpark.WithAlpha(0.7F), 0.3F, 1.1F, 0.25F)),
        {.sprite = "FxHit", .burst = 1, .lifetime = 0.2F, .worldSpace = true, .rotation = {0, 360}, .size = 0.4F,
         .endScale = 2.1F, .colors = {Color::Hex(0xFFE766)}},
        {.sprite = "FxHit", .burst = 1, .lifetime = 0.16F, .worldSpace = true, .rotation = {0, 360}, .size = 0.3F,
         .endScale = 1.7F},
        {.sprite = "FxSparkle", .burst = 5, .lifetime = {0.25F, 0.45F}, .worldSpace = true, .speed = {2, 4.5F},
         .drag = 6, .size = {0.14F, 0.26F}, .endScale = 0.4F, .colors = {kWhite, kSpark}}});
}

// Two fans of three puffs, mirrored about the vertical: 165 is 180 - 15. Change one direction and
// the other has to follow, or the dust leans to one side.
ParticleEffect& AddJumpDust(Node& parent, std::string name) {
    const auto puffs = [](float direction) {
        return ParticleSettings{
            .sprite = "FxDust", .burst = 3, .lifetime = {0.3F, 0.45F}, .worldSpace = true, .speed = {0.8F, 2.4F},
            .direction = direction, .spread = 20, .drag = 5, .size = {0.16F, 0.24F}, .endScale = 1.6F,
            .colors = {kDust}, .fadeOut = 0.6F};
    };
    return Add(parent, std::move(name), pitch::kFootballerDepth + kBehind, {puffs(15), puffs(165)});
}

// Not in world space, so the swoosh keeps up with a footballer who shoots on the run.
ParticleEffect& AddKickSwoosh(Node& parent, std::string name) {
    ParticleEffect& swoosh = Add(parent, std::move(name), kBehind, {
        {.sprite = "KickSwoosh", .burst = 1, .lifetime = 0.2F, .rotation = -25, .spin = 170, .size = 0.6F,
         .endScale = 1.25F, .fadeIn = 0.2F, .fadeOut = 0.5F}});
    swoosh.GetNode().position = {0.36F, 0.26F};
    return swoosh;
}

// The confetti lives longest, up to 1.5 s, so the node has to stay at least that long after
// `Play`. Directions 160 and 135 point up as well as to the left, and gravity then bends the paths
// down.
ParticleEffect& AddGoalBurst(Node& parent, std::string name) {
    return Add(parent, std::move(name), pitch::kEffectDepth, {
        {.sprite = "FxGlow", .additive = true, .burst = 1, .lifetime = 0.4F, .size = 1.5F, .endScale = 2.2F,
         .colors = {kGold.WithAlpha(0.8F)}, .fadeOut = 0.9F},
        Ring(kWhite, 0.4F, 3, 0.45F),
        {.sprite = "FxStar", .burst = 8, .lifetime = {0.5F, 0.8F}, .speed = {3, 8}, .direction = 160, .spread = 110,
         .gravity = 4, .drag = 3, .spin = {-300, 300}, .size = {0.16F, 0.3F}, .colors = {kGold, kSpark}},
        {.sprite = "FxConfetti", .burst = 36, .lifetime = {0.9F, 1.5F}, .speed = {3, 12}, .direction = 135,
         .spread = 80, .gravity = 4, .drag = 3.5F, .rotation = {0, 360}, .tumble = {300, 800}, .size = {0.09F, 0.15F},
         .colors = {kGold, kPink, kIce, kLime, kWhite}}});
}

// The shards start along a strip 0.2 wide and 2 high. After the first 14, a rate of 18 over 1.2 s
// adds about 21 more, and the last are gone by 1.9 s.
ParticleEffect& AddShieldShards(Node& parent, std::string name) {
    return Add(parent, std::move(name), pitch::kEffectDepth, {
        {.sprite = "FxSparkle", .burst = 14, .rate = 18, .duration = 1.2F, .lifetime = {0.4F, 0.7F}, .area = {0.2F, 2},
         .speed = {0.5F, 2}, .direction = 180, .spread = 120, .gravity = 3, .size = {0.14F, 0.3F}, .endScale = 0.3F,
         .colors = {kIce, kWhite}}});
}

// World space leaves the puffs behind as a trail. At 11 a second, living 0.3 to 0.42 s, only three
// to five show at a time.
ParticleEffect& AddRunDust(Node& parent, std::string name) {
    ParticleEffect& dust = Add(parent, std::move(name), kBehind, {
        {.sprite = "FxDust", .rate = 11, .loop = true, .lifetime = {0.3F, 0.42F}, .area = {0.2F, 0}, .worldSpace = true,
         .speed = {0.1F, 0.35F}, .spread = 90, .size = {0.14F, 0.2F}, .endScale = 1.8F, .colors = {kDust},
         .fadeOut = 0.7F}});
    dust.GetNode().position = {0, 0.05F};
    return dust;
}

ParticleEffect& AddBallFire(Node& parent, std::string name) {
    return Add(parent, std::move(name), kBehind, {
        {.sprite = "FxFlame", .rate = 120, .loop = true, .lifetime = {0.2F, 0.35F}, .area = {0.3F, 0.2F},
         .worldSpace = true, .speed = {0.2F, 1}, .gravity = -3, .rotation = {-30, 30}, .size = {0.3F, 0.5F},
         .endScale = 0.3F, .colors = {kGold, kFlame}, .endTint = kEmber},
        {.sprite = "FxGlow", .additive = true, .burst = 1, .rate = 20, .loop = true, .lifetime = 0.15F, .size = 1.2F,
         .colors = {kFlame.WithAlpha(0.5F)}}});
}

// Only the sparkles loop; the ring and the stars mark the moment of growth. The sparkles start in
// a band between 0.34 and 0.42 from the centre.
ParticleEffect& AddBallGrowth(Node& parent, std::string name) {
    return Add(parent, std::move(name), pitch::kBallDepth + kBehind, {
        Ring(kViolet, 0.4F, 2.2F, 0.45F),
        {.sprite = "FxStar", .burst = 10, .lifetime = {0.35F, 0.55F}, .radius = 0.25F, .speed = {2, 4}, .drag = 4,
         .spin = {-300, 300}, .size = {0.14F, 0.24F}, .colors = {kViolet, kWhite}},
        {.sprite = "FxSparkle", .rate = 14, .loop = true, .lifetime = {0.3F, 0.5F}, .radius = {0.34F, 0.42F},
         .worldSpace = true, .speed = 0.3F, .size = {0.14F, 0.24F}, .endScale = 0.3F, .colors = {kViolet, kWhite}}});
}

// Neither layer is in world space, so the aura moves with the head. The glow needs its overlap: 6
// a second for 0.5 s is about three at once, each fading in as another fades out.
ParticleEffect& AddAura(Node& parent, std::string name) {
    // It hangs at the top of the head; the negative radius starts the flames down at the chest.
    return Add(parent, std::move(name), kBehind, {
        {.sprite = "FxGlow", .additive = true, .burst = 1, .rate = 6, .loop = true, .lifetime = 0.5F, .radius = -0.35F,
         .spread = 0, .size = 1.9F, .colors = {kFlame.WithAlpha(0.45F)}, .fadeIn = 0.3F},
        {.sprite = "FxFlame", .burst = 8, .rate = 70, .loop = true, .lifetime = {0.4F, 0.6F}, .area = {0.85F, 0.8F},
         .radius = -0.3F, .speed = {0.9F, 1.7F}, .spread = 16, .size = {0.5F, 0.72F}, .endScale = 0.45F,
         .colors = {kGold, kFlame}, .endTint = kFlame, .fadeIn = 0.1F}});
}

// A spread of 0 keeps the streaks parallel, and `faceMotion` turns each along its path.
void PlayGrowth(Node& footballer, std::string name) {
    PlayOnce(Add(footballer, std::move(name), pitch::kEffectDepth, {
        Ring(kLime, 0.5F, 2, 0.45F),
        {.sprite = "FxStreak", .burst = 6, .rate = 30, .duration = 0.4F, .lifetime = 0.35F, .area = {1, 0.7F},
         .speed = {2, 3}, .spread = 0, .faceMotion = true, .size = {0.35F, 0.55F}, .colors = {kLime, kWhite}},
        {.sprite = "FxStar", .burst = 8, .lifetime = {0.4F, 0.6F}, .radius = 0.3F, .speed = {1.5F, 3}, .drag = 4,
         .spin = {-300, 300}, .size = {0.1F, 0.18F}, .colors = {kLime, kSpark}}}));
}

// Everything but the dust runs inwards. The sparkles' negative speed carries them 2.6 * 0.45 =
// 1.17 towards the centre, so one born at 1.2 stops just short of it; a longer life or a higher
// speed would send it out on the other side.
void PlayShrinking(Node& footballer, std::string name) {
    PlayOnce(Add(footballer, std::move(name), pitch::kEffectDepth, {
        Ring(kViolet, 3.2F, 0.6F, 0.45F),
        {.sprite = "FxSparkle", .burst = 14, .lifetime = 0.45F, .radius = {1.2F, 1.6F}, .speed = -2.6F,
         .size = {0.25F, 0.4F}, .endScale = 0.4F, .colors = {kViolet, kPink, kWhite}, .fadeIn = 0.2F},
        {.sprite = "FxDust", .burst = 7, .lifetime = {0.35F, 0.5F}, .radius = 0.4F, .speed = {1, 2}, .drag = 4,
         .size = {0.3F, 0.45F}, .endScale = 1.5F, .colors = {Color::Hex(0xE0C2FF, 0.8F)}, .fadeOut = 0.7F}}));
}

// clang-format on

}  // namespace kolbrix::fx
