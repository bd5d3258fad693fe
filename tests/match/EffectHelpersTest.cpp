/*
 * Checks small effect components on nodes built by hand: a duplicate manager, timed effects on the
 * pitch and a frame that adapts to the screen. The first test needs a match for its pitch, the
 * second just the home screen's canvas.
 */
#include "core/DeviceManager.h"
#include "engine/render/ParticleEffect.h"
#include "match/MatchFixture.h"
#include "match/effects/EffectHelpers.h"
#include "match/effects/VFXManager.h"

namespace kolbrix {
namespace {

using EffectHelpersTest = MatchFixture;

TEST_F(EffectHelpersTest, TimedEffectsRunOutAndASecondManagerGivesWay) {
    StartQuietMatch();
    Node& pitch = match::Scene().GetNode();
    const Handle<VFXManager> first = VFXManager::instance;
    pitch.Instantiate<VFXManager>("second");
    EXPECT_EQ(VFXManager::instance, first);
    EXPECT_EQ(pitch.Find("second"), nullptr);

    // Ages checked are 2.5, 3.2 and 4.2 seconds: full size, flattened, then destroyed at 4. Hiding
    // the node in between must stop neither timer, and the handle turns false once its node is
    // gone.
    const Handle<Node> frost = pitch.Instantiate("frost", [&](Node& node) {
        node.Add<GroundFreezeVFX>().disableFreezeVFX = first->jumpVFX;
        node.Add<DestroyInTime>().timeToDestroy = 4;
    });
    Wait(2.5);
    EXPECT_EQ(frost->scale, Vec2(1, 1));
    frost->SetActive(false);
    Wait(0.7);
    EXPECT_EQ(frost->scale, Vec2(1, 0)) << "it thaws even while hidden";
    Wait(1);
    EXPECT_FALSE(frost);
}

TEST_F(EffectHelpersTest, AFrameFollowsTheShapeOfTheScreen) {
    LaunchHome();
    // Set before the frame is built, as its size is checked before any MoveVFX call: 1500 / 1000 =
    // 1.5, times myscale 2, gives 3. This shape takes heightIPad, and 1920 by 1080 takes height.
    DeviceManager::instance->currentResolution = {1500, 1000};
    auto& resize = *MenuCanvas()
                        .Instantiate("frame",
                                     [](Node& node) {
                                         auto& fit = node.Add<ResizeFX>();
                                         fit.frame = node.Add<ParticleEffect>(ParticleSettings{});
                                         fit.frameRT = node;
                                         fit.myscale = 2;
                                         fit.heightIPad = 40;
                                         fit.height = 10;
                                     })
                        .Get<ResizeFX>();
    EXPECT_FLOAT_EQ(resize.frame->startSizeMultiplier, 3);
    resize.MoveVFX();
    EXPECT_EQ(resize.frameRT->position.y, 40);
    DeviceManager::instance->currentResolution = {1920, 1080};
    resize.MoveVFX();
    EXPECT_EQ(resize.frameRT->position.y, 10);
}

}  // namespace
}  // namespace kolbrix
