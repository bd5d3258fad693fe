// A frame that breathes around a card or a tile for as long as that is singled out.
#pragma once

#include "engine/animation/Tween.h"

namespace kolbrix {

/// Shows the frame and keeps its animation in `pulse`. Does nothing while that runs.
inline void StartHighlight(NodeRef frame, Tween& pulse) {
    constexpr float kSwollen = 1.025F;
    constexpr float kSeconds = 2;
    if (pulse.IsActive()) return;
    frame->SetActive(true);
    frame->scale = {1, 1};
    pulse = tween::Scale(frame, kSwollen, kSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

/// Hides the frame, if `pulse` runs.
inline void StopHighlight(NodeRef frame, const Tween& pulse) {
    if (!pulse.IsActive()) return;
    pulse.Kill();
    frame->SetActive(false);
}

}  // namespace kolbrix
