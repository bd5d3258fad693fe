#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// Shows its own node and everything under it, orthographically. Do not put one camera under another.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// On a window too narrow to show this much either side, the view grows until it does.
    float leastHalfWidth = 0;
    /// The world point in the middle of the screen.
    Vec2 center{0, 0};
    /// Higher is drawn later and tapped first.
    int depth = 0;

    /// The part of the world that is on screen.
    Rect View() const;
    /// Screen points are pixels from the bottom left.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Before each walk of the stage.
    virtual void FitToScreen() {}

protected:
    void OnEnable() override;
};

/// The root of an interface. Its rectangle is the screen, in units in which `referenceSize` fits; in the world it is
/// ten units high around the origin, which is what world positions of the interface are measured in.
class Canvas : public Camera {
public:
    Canvas() { depth = kDepth; }

    /// Above the cameras of the pitch.
    static constexpr int kDepth = 10;

    Vec2 referenceSize{1920, 1080};
    /// 0 keeps the reference width, 1 the reference height.
    float matchWidthOrHeight = 1;
    /// Gives way whenever that choice would crop the reference rectangle, as after resizing the window.
    bool neverCrop = true;

    void FitToScreen() override;

protected:
    void Awake() override { FitToScreen(); }
};

}  // namespace kolbrix
