/*
 * Taps and drags at one point of the home menu, then taps there again in a match, checking after
 * each whether the menu's one burst is playing.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/TapVFX.h"

namespace kolbrix {
namespace {

using TapEffectTest = HomeTest;

TEST_F(TapEffectTest, ATapOnTheMenuSparklesWhereItLandsButADragOrATapInAMatchDoesNot) {
    LaunchHome();
    const ParticleEffect& burst = *MenuCanvas().GetInChildren<TapVFX>()->tapVFX;
    const Vec2 screen = Screen::Get().Size();
    const Vec2 sky = screen * Vec2(0.33F, 0.25F);
    // Comes before the tap, whose burst would still be playing and fail this check.
    game->Drag(sky + Vec2(150, 0), sky);
    EXPECT_FALSE(burst.IsPlaying());

    game->Tap(sky);
    EXPECT_TRUE(burst.IsPlaying());
    const Vec2 seenAt = MenuDirector::instance->uiCamera->WorldToScreen(burst.GetNode().WorldPosition());
    // Taps and the camera count y from opposite edges: on a screen 768 tall, a tap at 192 is seen
    // at 576.
    EXPECT_LT(glm::distance(seenAt, Vec2(sky.x, screen.y - sky.y)), 1);
    Wait(0.07);
    Shot("tap");

    Profile().PrepareMatch();
    MenuDirector::instance->StartMatch(0, /*isEvent=*/false, -1, -1);
    // The first tap's burst has to be over before the last check, which can't tell it from a new
    // one.
    Wait(1);
    game->Tap(sky);
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
}  // namespace kolbrix
