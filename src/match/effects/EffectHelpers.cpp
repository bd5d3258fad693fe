/*
 * Holds small behaviours for effects: removing or hiding a node when it is done, raising and
 * sinking the frozen ground, and fitting a frame to the screen's proportions.
 */
#include "match/effects/EffectHelpers.h"

#include <fmt/core.h>

#include "core/DeviceManager.h"
#include "core/GameManager.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/util/VossbergUtils.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleEffect.h"

namespace kolbrix {
namespace {

float ScreenRatio() {
    const Vec2 resolution = DeviceManager::instance->currentResolution;
    return resolution.x / resolution.y;
}

}  // namespace

void DestroyInTime::Start() {
    Invoke(timeToDestroy, [this] { DestroyNode(); });
}

void EventListener::OnFinish() {
    VossbergUtils::Log("ON FINISH ANIMATION");
    SetActive(false);
}

void GroundFreezeVFX::OnEnable() {
    constexpr float kGrowSeconds = 0.4F;
    // Flat at first, so that it rises from the ground to its full height.
    GetNode().scale = {1, 0};
    tween::Scale(*this, 1, kGrowSeconds);
    GameManager::instance->StartRoutine(Thaw());
}

Routine GroundFreezeVFX::Thaw() {
    constexpr float kSinkSeconds = 0.25F;
    // The wait leaves out the sinking, so that both end with the freeze: one of 2 seconds waits
    // 1.75 and sinks for 0.25.
    co_await Seconds(GameInfo().gameSettings->matchSettings.timeFreezePlayer - kSinkSeconds);
    tween::ScaleY(*this, 0, kSinkSeconds);
    disableFreezeVFX->Play();
}

void ResizeFX::DoResize() const {
    const float ratio = ScreenRatio();
    Log(fmt::format("screen= {}", ratio));
    Log(fmt::format("scale= {}", myscale * ratio));
    Log(fmt::format("myscale= {}", myscale));
    ResizeVFX(myscale * ratio);
}

void ResizeFX::ResizeVFX(float scale) const {
    frame->startSizeMultiplier = scale;
}

void ResizeFX::MoveVFX() const {
    constexpr float kNarrowestPhone = 1.6F;
    // A 4:3 screen has a ratio of 1.33 and takes `heightIPad`; a 16:9 one has 1.78 and takes
    // `height`.
    frameRT->position.y = ScreenRatio() < kNarrowestPhone ? heightIPad : height;
}

void AmbientSetter::Setcolor() const {
    Service<AmbientColors>().byName[AmbientColors::kField] = fieldColor;
}

}  // namespace kolbrix
