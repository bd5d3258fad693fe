#pragma once

#include "engine/base/Math.h"

namespace kolbrix {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the game is shown on, in pixels from the bottom left. An engine service that the window keeps up to date.
struct Screen {
    Screen();
    static Screen& Get();

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float Aspect() const { return Size().x / Size().y; }
    /// What no notch, rounded corner or strip drawn over the game covers.
    Rect SafeArea() const { return {{insetLeft, insetBottom}, Size() - Vec2(insetRight, 0)}; }

    int width;
    int height;
    float insetLeft;
    float insetRight;
    /// Kept for a strip that is drawn over the bottom of the game, such as an advert's; 0 while there is none.
    float insetBottom = 0;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    /// Seconds without a touch before a device may dim it; 0 leaves that to the system. A desktop takes no notice.
    int sleepTimeout = 0;
};

}  // namespace kolbrix
