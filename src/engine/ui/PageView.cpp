#include "engine/ui/PageView.h"

namespace kolbrix {
namespace {

/// In pages a second: a flick this quick turns the page however short it was.
constexpr float kFlickSpeed = 0.3F;
/// In pages: a slow drag turns the page once it has come this far.
constexpr float kTurningDrag = 0.25F;
/// In pages: the wheel waits until the last turn is this close to done, or a touchpad would race through them all.
constexpr float kWheelReady = 0.1F;

}  // namespace

void PageView::Build() {
    ScrollView::Build(Axis::Horizontal);
    content->anchorMax = {1, 1};
}

Node& PageView::AddPage(std::string name) {
    const auto index = static_cast<float>(PageCount());
    Node& page = content->AddChild(std::move(name));
    page.anchorMin = {index, 0};
    page.anchorMax = {index + 1, 1};
    return page;
}

void PageView::GoToPage(int index) {
    StopMotion();
    page_ = std::clamp(index, 0, std::max(0, PageCount() - 1));
    unreported_ = true;
}

bool PageView::OnWheel(Vec2 notches) {
    const float forwards = notches.x - notches.y;
    if (!interactable || forwards == 0) return false;
    if (std::abs(*Goal() - Offset()) <= kWheelReady * ViewLength()) GoToPage(page_ + (forwards > 0 ? 1 : -1));
    return true;
}

void PageView::OnEnable() {
    ScrollView::OnEnable();
    SetOffset(*Goal());
}

float PageView::Range() const {
    return static_cast<float>(std::max(0, PageCount() - 1)) * ViewLength();
}

std::optional<float> PageView::Goal() const {
    return static_cast<float>(page_) * ViewLength();
}

void PageView::OnRelease(float speed) {
    const float place = Offset() / ViewLength();
    const float dragged = place - static_cast<float>(page_);
    const bool flicked = std::abs(speed) > kFlickSpeed * ViewLength();
    if (!flicked && std::abs(dragged) < kTurningDrag) return GoToPage(page_);
    const bool forwards = (flicked ? speed : dragged) > 0;
    GoToPage(static_cast<int>(forwards ? std::ceil(place) : std::floor(place)));
}

void PageView::Advance() {
    ScrollView::Advance();
    if (std::exchange(unreported_, false)) onPageChanged.Cast(page_);
}

}  // namespace kolbrix
