/*
 * Runs the opening and closing of a panel from `typeShow` and `typeHide`. Both ways first go
 * through `Reset`, which stops the tweens kept by the last transition, and then start new ones
 * through `Keep`. Deactivation and destruction after a fade are timed steps in `pendingRemoval_`,
 * which a new show stops so that an old hide cannot take away a panel that has just reopened.
 */
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {
namespace {

// After the end of a fade.
constexpr float kDeactivationLag = 0.1F;
// Longer than the other lag, so a panel that does both is turned off first: a fade of 0.3 with no
// delay deactivates at 0.4 and destroys at 0.5.
constexpr float kDestructionLag = 0.2F;

constexpr float kPunchAmplitude = 0.1F;
constexpr int kPunchVibrations = 4;
constexpr float kShrunkScale = 0.3F;

}  // namespace

void PanelTransitions::Show(float delay) {
    for (Task& step : std::exchange(pendingRemoval_, {})) step.Stop();
    if (delay > 0) {
        Invoke(delay, [this] { SetActive(true); });
    } else {
        SetActive(true);
    }
    // Runs at once even for a delayed show: the starting alpha is set now, and the tweens wait out
    // the same delay. Activation can run other code, hence the check that the panel still exists.
    if (IsAlive()) Appear(fadeTime, delay);
}

void PanelTransitions::ShowWithFade(float localFadeTime) {
    for (Task& step : std::exchange(pendingRemoval_, {})) step.Stop();
    SetActive(true);
    if (IsAlive()) Appear(localFadeTime, 0);
}

void PanelTransitions::ShowWithHide(float timeToHide, float delay) {
    Show(delay);
    // Both times count from this call: a `timeToHide` of 2 with a `delay` of 0.5 starts the hide
    // 1.5 seconds after the panel appears.
    Invoke(timeToHide, [this] { Hide(); });
}

void PanelTransitions::Appear(float seconds, float delay) {
    Reset();
    SetInteractable(true);
    if (typeShow == TypeTransitions::Scale) return;
    // A fade starts from clear; None and Punch go straight to opaque, which undoes an earlier
    // fade-out. `panelFade` must be set for these three types.
    panelFade->alpha = typeShow == TypeTransitions::Fade ? 0 : 1;
    if (typeShow == TypeTransitions::Fade) Keep(tween::Fade(*panelFade, 1, seconds), delayShow + delay);
    if (typeShow != TypeTransitions::Punch) return;
    if (backgroundFadeForPunch) {
        backgroundFadeForPunch->alpha = 0;
        Keep(tween::Fade(*backgroundFadeForPunch, 1, seconds), delay);
    }
    panelPunch->scale = {1, 1};
    Keep(tween::PunchScale(panelPunch, kPunchAmplitude, seconds, kPunchVibrations), delay);
}

void PanelTransitions::Hide() {
    Hide(/*obligue=*/false, 0);
}

void PanelTransitions::Hide(bool obligue, float delay) {
    Reset();
    switch (typeHide) {
        case TypeTransitions::None:
            // Takes effect at once, whatever the delay; only the destruction waits.
            DesactiveInTime();
            if (DestroyWhenHide) DestroyAfter(fadeTime + delay + kDestructionLag);
            break;
        case TypeTransitions::Fade: FadeOut(obligue, delay); break;
        case TypeTransitions::Punch: PunchOut(delay); break;
        case TypeTransitions::Scale: break;
    }
}

void PanelTransitions::FadeOut(bool obligue, float delay) {
    // Must come before the next assignment, because it turns `blocksRaycasts` on. A panel that
    // will be deactivated goes on blocking taps while it fades.
    SetInteractable(false);
    // A panel that stays active must not go on catching taps unseen.
    panelFade->blocksRaycasts = DesactiveWhenHide;
    if (obligue) {
        panelFade->alpha = 0;
    } else {
        Keep(tween::Fade(*panelFade, 0, fadeTime), delay);
    }
    // A cut-short hide with no delay gives 0 here, which deactivates the panel within this call.
    if (DesactiveWhenHide) DesactiveAfter(obligue ? delay : fadeTime + delay + kDeactivationLag);
    if (DestroyWhenHide) DestroyAfter(obligue ? delay : fadeTime + delay + kDestructionLag);
}

void PanelTransitions::PunchOut(float delay) {
    SetInteractable(false);
    if (panelFade) Keep(tween::Fade(*panelFade, 0, fadeTime), delay);
    // The end of the shrink deactivates the panel, not a timed step.
    Keep(tween::Scale(panelPunch, kShrunkScale, fadeTime / 2), 0).SetEase(Ease::InBack).OnComplete(this, [this] {
        DesactiveInTime();
    });
}

void PanelTransitions::HideForceDestroy() {
    Hide();
    if (!DestroyWhenHide) DestroyAfter(fadeTime + kDestructionLag);
}

void PanelTransitions::Reset() {
    for (const Tween& running : std::exchange(listTweens, {})) running.Kill();
    GetNode().scale = {1, 1};
}

Tween PanelTransitions::Keep(Tween tween, float delay) {
    // The stored tween lets `Reset` stop it; the returned one lets the caller add an ease or a
    // completion.
    return listTweens.emplace_back(tween.SetDelay(delay).UseRealTime(useRealTime));
}

void PanelTransitions::SetInteractable(bool interactable) {
    if (!panelFade) return;
    panelFade->interactable = interactable;
    panelFade->blocksRaycasts = true;
}

void PanelTransitions::DesactiveInTime() {
    // Ready for a caller that brings the node back without a show.
    SetInteractable(true);
    SetActive(false);
}

void PanelTransitions::DesactiveAfter(float seconds) {
    if (seconds <= 0) return DesactiveInTime();
    // Drops the steps that have already run, so that the list does not grow with every hide.
    std::erase_if(pendingRemoval_, [](const Task& step) { return !step.IsRunning(); });
    pendingRemoval_.push_back(Invoke(seconds, [this] { DesactiveInTime(); }));
}

void PanelTransitions::DestroyAfter(float seconds) {
    if (seconds <= 0) return DestroyNode();
    pendingRemoval_.push_back(Invoke(seconds, [this] { DestroyNode(); }));
}

}  // namespace kolbrix
