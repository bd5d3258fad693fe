#pragma once

#include "engine/base/Enum.h"

namespace kolbrix {

KOLBRIX_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
             OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// The standard curve of that name: exactly 0 at 0 and 1 at 1, and for some beyond those in between.
float Evaluate(Ease ease, float t);

}  // namespace kolbrix
