#include "ui/bars/TopButtons.h"

namespace kolbrix {
namespace {

constexpr float kSlideTime = 0.5F;
constexpr float kHeightsWhenHidden = 3;

}  // namespace

void SlidingBar::Init() {
    if (std::exchange(ready, true)) return;
    initPosY = rectTransform->position.y;
}

void SlidingBar::Show(float delay) {
    Init();
    SlideTo(initPosY, Ease::OutBack, delay);
}

void SlidingBar::Hide(float delay) {
    // The menu hides the token bar before the bar has started.
    Init();
    SlideTo(initPosY + kHeightsWhenHidden * rectTransform->GetRect().Size().y, Ease::InBack, delay);
}

void SlidingBar::SlideTo(float y, Ease ease, float delay) {
    slide_.Kill();
    slide_ = tween::MoveY(rectTransform, y, kSlideTime).SetEase(ease).SetDelay(delay);
}

}  // namespace kolbrix
