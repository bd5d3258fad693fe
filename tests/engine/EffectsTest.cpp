/*
 * Runs particle effects and trails through simulated time and checks how much of them is left.
 * Counts and lengths are worked out from rates, lifetimes and frames, so a change in when
 * something is emitted or expires shows up as a different number.
 */
#include "engine/render/ParticleEffect.h"
#include "engine/render/Trail.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesAreEmittedAsSet) {
    struct Case {
        const char* name;
        ParticleSettings settings;
        // Particles still alive after two seconds. A lifetime of 9 outlasts the run, so there it
        // is the number emitted.
        int afterTwoSeconds;
    };
    // A stream emits its first particle at once: rate 10 for 0.55 s gives six, at 0 to 0.5 s. At
    // rate 4.2 the two seconds hold 8.4 intervals, hence nine; looping every 0.3 s does not
    // restart the spacing. The looping burst fires at 0, 0.7 and 1.4 s, two each time.
    for (const Case& test : {
             Case{"burst", {.burst = 7, .lifetime = 9}, 7},
             Case{"expired", {.burst = 7, .lifetime = {0.5F, 1.5F}}, 0},
             Case{"delayed", {.burst = 7, .delay = 2.5F, .lifetime = 9}, 0},
             Case{"stream that ends", {.rate = 10, .duration = 0.55F, .lifetime = 9}, 6},
             Case{"looping stream", {.rate = 4.2F, .duration = 0.3F, .loop = true, .lifetime = 9}, 9},
             Case{"looping burst", {.burst = 2, .duration = 0.7F, .loop = true, .lifetime = 9}, 6},
         }) {
        auto& effect = scene->Add<ParticleEffect>(test.settings);
        effect.Play();
        RunFor(2);
        EXPECT_EQ(effect.ParticleCount(), test.afterTwoSeconds) << test.name;
    }
}

TEST_F(EffectsTest, AnEffectPlaysUntilItsLastLayerEndsThenCostsNothingAndNeverTouchesTheGamesChance) {
    const std::size_t idleListeners = engine->lateUpdate.ListenerCount();
    auto& effect = scene->Add<ParticleEffect>(ParticleSettings{.burst = 5, .lifetime = {0.1F, 0.2F}});
    // The first layer is over by 0.2 s, so it is this late particle that keeps the effect playing
    // at 1.3 s.
    effect.AddLayer({.burst = 1, .delay = 0.5F});
    effect.Play();
    // A second Play must not add a second listener, which would still be there in the count below.
    effect.Play();
    RunFor(1.3);
    EXPECT_TRUE(effect.IsPlaying());
    RunFor(0.4);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(engine->lateUpdate.ListenerCount(), idleListeners);
    // The two generators agree only if nothing has been drawn from the game's since launch.
    EXPECT_EQ(Random::Game().Value(), Random(engine->options.seed).Value());
}

TEST_F(EffectsTest, StoppingLetsParticlesRunOutAndHidingClearsThem) {
    auto& effect = scene->Add<ParticleEffect>(ParticleSettings{.rate = 30, .loop = true});
    effect.playOnEnable = true;
    effect.Play();
    RunFor(0.5);
    scene->SetActive(false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.ParticleCount(), 0);

    // playOnEnable starts it again here; the Play while hidden had no effect.
    scene->SetActive(true);
    RunFor(0.5);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    Time::SetScale(0);
    // About fifteen particles were emitted in half a second. With game time stopped they do not
    // age, until unscaledTime lets them run out.
    RunFor(2);
    EXPECT_GT(effect.ParticleCount(), 10);
    effect.unscaledTime = true;
    RunFor(1.1);
    EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(EffectsTest, ATrailCoversTheRecentPathButNotWhatWasTravelledWhileOff) {
    auto& trail = scene->Add<Trail>();
    trail.time = 0.45F;
    const auto travel = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            scene->position.x += 1;
            RunFrames(1);
        }
    };
    travel(40);
    EXPECT_FLOAT_EQ(trail.Length(), 14);
    trail.emitting = false;
    travel(5);
    trail.emitting = true;
    travel(3);
    // Eight frames have passed, so 6 of the 14 units are left. The three new frames add 2, since
    // the first only sets a starting point, and the 5 units travelled while off do not count.
    EXPECT_FLOAT_EQ(trail.Length(), 6 + 2);
    RunFor(0.5);
    EXPECT_EQ(trail.Length(), 0);
}

}  // namespace
}  // namespace kolbrix
