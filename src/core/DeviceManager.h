#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Tells what kind of screen the game runs on, and notices within half a second when its size or orientation changes.
class DeviceManager : public Singleton<DeviceManager> {
public:
    /// These three are measured once, at creation. The insets are pixels.
    bool isIpad = false;
    int notchLeft = 0;
    int notchRight = 0;

    Vec2 currentResolution{0, 0};
    ScreenOrientation currentOrientation = ScreenOrientation::Unknown;
    Event<Vec2> OnResolutionChange;
    Event<ScreenOrientation> OnOrientationChange;
    float checkDelay = 0.5F;
    float checkTimer = 0;

protected:
    void Awake() override;

private:
    void DoUpdate();
    void CalculateResolution();
    void CheckForChange();
};

}  // namespace kolbrix
