/*
 * Converts between world units and screen pixels for the view around `center`, and sizes a
 * canvas's node to fill the screen.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/ui/PointerRouter.h"

namespace kolbrix {

void Camera::OnEnable() {
    Service<Stage>().AddCamera(*this);
    // What is on screen can be tapped.
    Service<PointerRouter>();
}

Rect Camera::View() const {
    const float aspect = Screen::Get().Aspect();
    // With a size of 5, a least half width of 6 and an aspect of 1, this gives 6.
    const float halfHeight = std::max(orthographicSize, leastHalfWidth / aspect);
    const Vec2 half(halfHeight * aspect, halfHeight);
    return {center - half, center + half};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size() * Screen::Get().Size();
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return View().At(screen / Screen::Get().Size());
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Get().Size();
    const Vec2 ratio = screen / referenceSize;
    float pixelsPerUnit = std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
    // On a 960 by 1080 screen the default reference has ratios 0.5 and 1. Matching the height
    // gives 1, lowered here to 0.5, so the node becomes 1920 by 2160.
    if (neverCrop) pixelsPerUnit = std::min({pixelsPerUnit, ratio.x, ratio.y});
    Node& node = GetNode();
    node.size = screen / pixelsPerUnit;
    node.scale = Vec2(2 * orthographicSize / node.size.y);
}

}  // namespace kolbrix
