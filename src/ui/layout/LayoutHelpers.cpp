/*
 * Adapts canvases, cover-sized rectangles, scrolling items and notch-side containers to the
 * screen. The components share no state with one another. The list one tests its items on every
 * update event, while the container one follows orientation events and works from the edges it
 * stored in `Awake`.
 */
#include "ui/layout/LayoutHelpers.h"

#include "core/DeviceManager.h"
#include "core/EventsManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Groups.h"

namespace kolbrix {

void AspectRatioHelper::isNormalRatio(bool ratioType) const {
    cScaler->matchWidthOrHeight = ratioType ? 1 : 0;
}

void ResizeRectToFit::SetSize() const {
    // The larger ratio is the one that covers: a 2400 by 1080 parent gives 1.25 and 1, so a 1920
    // by 1080 shape becomes 2400 by 1350 and overflows in height.
    const Vec2 ratio = GetNode().Parent()->GetRect().Size() / origSize;
    GetNode().SetRectSize(origSize * std::max(ratio.x, ratio.y));
}

void ScrollVisibility::SetItems(std::vector<Handle<CanvasGroup>> items) {
    canvasGroups = std::move(items);
    Setup();
}

void ScrollVisibility::Setup() {
    // Empty handles go first, because each item is dereferenced below and `OnUpdate` pairs the two
    // lists by index.
    std::erase(canvasGroups, nullptr);
    rectTransforms.clear();
    for (const Handle<CanvasGroup>& item : canvasGroups) rectTransforms.emplace_back(item->GetNode());
}

void ScrollVisibility::OnEnable() {
    Setup();
    Listen(EventsManager::OnUpdate, &ScrollVisibility::OnUpdate);
}

void ScrollVisibility::OnUpdate() {
    const Rect viewport = GetWorldRect(*visibilityRect);
    for (std::size_t i = 0; i < rectTransforms.size(); ++i) {
        if (rectTransforms[i]) canvasGroups.at(i)->alpha = viewport.Overlaps(GetWorldRect(*rectTransforms[i])) ? 1 : 0;
    }
}

void ContainerFixRatio::Awake() {
    const Vec2 screen = Screen::Get().Size();
    absolute_ = {GetNode().anchorMin * screen, GetNode().anchorMax * screen};
    ChangeContainer(DeviceManager::instance->currentOrientation);
}

void ContainerFixRatio::OnEnable() {
    Listen(DeviceManager::instance->OnOrientationChange, &ContainerFixRatio::ChangeContainer);
}

void ContainerFixRatio::ChangeContainer(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    const bool hugsSide = anchorType == AnchorType::Left || anchorType == AnchorType::Right;
    const ScreenOrientation upright = hugsSide ? LandscapeLeft : Portrait;
    const ScreenOrientation turnedOver = hugsSide ? LandscapeRight : PortraitUpsideDown;
    if (orientation != upright && orientation != turnedOver) return;

    // The insets were measured upright, when the left one lies at the left or the top.
    const bool leadsWhenUpright = anchorType == AnchorType::Left || anchorType == AnchorType::Top;
    const DeviceManager& device = *DeviceManager::instance;
    // A left container reads `notchLeft` in LandscapeLeft and `notchRight` in LandscapeRight; a
    // right one reads them the other way round.
    const int inset = leadsWhenUpright == (orientation == upright) ? device.notchLeft : device.notchRight;
    const bool nearIsMin = anchorType == AnchorType::Left || anchorType == AnchorType::Bottom;
    const auto shift = static_cast<float>(nearIsMin ? inset : -inset);

    const int axis = hugsSide ? 0 : 1;
    const float length = Screen::Get().Size()[axis];
    const bool movesNear = anchorChange != AnchorChange::OnlyFarNotch;
    const bool movesFar = anchorChange != AnchorChange::OnlyNearNotch;
    // The near edge is the one on the hugged side. For a left container with OnlyNearNotch, a
    // stored minimum of 0, an inset of 80 and a length of 2000, `anchorMin` becomes 0.04 and
    // `anchorMax` stays.
    if (nearIsMin ? movesFar : movesNear) GetNode().anchorMax[axis] = (absolute_.max[axis] + shift) / length;
    if (nearIsMin ? movesNear : movesFar) GetNode().anchorMin[axis] = (absolute_.min[axis] + shift) / length;
}

}  // namespace kolbrix
