/*
 * Fades by animating the alpha of one black image. `DoFadeOn` leaves the sheet active and opaque,
 * `DoFadeOff` ends by turning the node off, and `DoFade` chains a fade to black with `DoFadeOff`.
 */
#include "ui/panels/PanelFade.h"

#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelFade::Build() {
    at::Fill().ApplyTo(GetNode());
    GetNode().sortingOrder = layer::kToast;
    panel = kit::Shade(GetNode(), "panel");
    panel->color = kBlack;
    SetActive(false);
}

void PanelFade::Start() {
    constexpr float kOpeningFade = 0.2F;
    panel->color = kBlack;
    if (fadeOff) DoFadeOff(kOpeningFade, 0, {});
}

void PanelFade::DoFadeOn(float time, float delay, const Action& actionFinish) {
    SetActive(true);
    // With no time and no delay the sheet is black at once and the action runs before this call
    // returns.
    if (time != 0 || delay != 0) {
        tween::Fade(*panel, 1, time).SetDelay(delay).OnComplete(this, actionFinish);
        return;
    }
    panel->color.a = 1;
    if (actionFinish) actionFinish();
}

void PanelFade::DoFadeOff(float time, float delay, Action actionFinish) {
    tween::Fade(*panel, 0, time).SetDelay(delay).OnComplete(this, [this, finish = std::move(actionFinish)] {
        SetActive(false);
        if (finish) finish();
    });
}

void PanelFade::DoFade(float time, float delay, float unfadeDelay, Action actionOnFade, Action actionOnCompleted) {
    const auto atBlack = [this, time, unfadeDelay, faded = std::move(actionOnFade),
                          done = std::move(actionOnCompleted)] {
        if (faded) faded();
        // `faded` may destroy the sheet, for instance by changing the scene; then there is no fade
        // back and `done` is not called.
        if (IsAlive()) DoFadeOff(time, unfadeDelay, done);
    };
    tween::Fade(*panel, 1, time).SetDelay(delay).OnComplete(this, atBlack);
}

void PanelFade::ForceFinishFade(float time) {
    panel->color = kBlack;
    tween::Fade(*panel, 1, time);
}

}  // namespace kolbrix
