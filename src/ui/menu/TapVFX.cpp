#include "ui/menu/TapVFX.h"

#include "core/TouchManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "ui/kit/Palette.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

// Both stay where they were born, since the next tap moves the node.
ParticleSettings Ripple() {
    return {.sprite = "FxRing",
            .burst = 1,
            .duration = 0.1F,
            .lifetime = 0.35F,
            .worldSpace = true,
            .size = 44,
            .endScale = 3.4F,
            .colors = {kWhite.WithAlpha(0.8F)},
            .fadeOut = 0.8F};
}

ParticleSettings Sparks() {
    return {.sprite = "FxSparkle",
            .burst = 7,
            .duration = 0.1F,
            .lifetime = {0.3F, 0.5F},
            .radius = 16,
            .worldSpace = true,
            .speed = {320, 560},
            .drag = 5,
            .spin = {-240, 240},
            .size = {28, 48},
            .endScale = 0.4F,
            .colors = {kWhite, palette::kGold, palette::kCyan}};
}

}  // namespace

void TapVFX::Build() {
    GetNode().sortingOrder = layer::kEffects;
    tapVFX = GetNode().AddChild("tapVFX").Add<ParticleEffect>(Ripple()).AddLayer(Sparks());
}

void TapVFX::OnEnable() {
    Listen(TouchManager::OnBeganTouch, &TapVFX::OnBeganTouch);
}

void TapVFX::OnBeganTouch(const Touch& touch) {
    // The finger's record goes when it lifts, and takes this listener with it.
    if (IsRunning()) TouchManager::touchEvents.at(touch.fingerId)->OnShortTouch.Add(this, &TapVFX::OnShortTouch);
}

void TapVFX::OnShortTouch(const Touch& touch) {
    if (!MenuRoot().IsActive()) return;
    tapVFX->GetNode().SetWorldPosition(MenuDirector::instance->uiCamera->ScreenToWorld(touch.position));
    tapVFX->Play();
}

}  // namespace kolbrix
