/*
 * Keeps a chosen index within a list of options and builds the list of rows when tapped. A tap on
 * a row closes the list and goes through SetValue, which casts the event; a tap on the blocker
 * just closes it. The list is built anew at each opening, so it shows the options and choice of
 * that moment.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Camera.h"
#include "engine/ui/Groups.h"
#include "engine/ui/ScrollView.h"

namespace kolbrix {
namespace {

/// The half row shows that there is more.
constexpr float kMostRowsShown = 5.5F;
constexpr float kListPadding = 14;
constexpr int kListSortingOrder = 150;
/// Covers any screen from wherever the list is.
constexpr Vec2 kBlockerSize{20000, 20000};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options.
    Close();
    options_ = std::move(options);
    SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compares after clamping: with five options and the last one chosen, SetValue(9) stays at 4
    // and casts nothing.
    if (value_ != before) onValueChanged.Cast(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, below the lower one; the inner max keeps it at
    // 0.
    value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Close() {
    if (list_) list_->Destroy();
}

void Dropdown::OnPointerClick(const Pointer& /*pointer*/) {
    if (!interactable || options_.empty() || list_) return;
    list_ = GetNode().Instantiate("Dropdown List", [this](Node& list) { BuildList(list); });
    onOpened.Cast();
}

void Dropdown::PlaceList(Node& list) const {
    const Node& node = GetNode();
    const Camera* camera = node.GetInParents<Camera>();
    // In the lower half of the camera's view the list opens upwards, where there is more room.
    // Without a camera it opens downwards.
    const bool upwards = camera && node.WorldPosition().y < camera->center.y;
    const float edge = upwards ? 1 : 0;
    const float rows = std::min(kMostRowsShown, static_cast<float>(options_.size()));
    list.anchorMin = {0, edge};
    list.anchorMax = {1, edge};
    list.pivot = {0.5F, 1 - edge};
    // With rows 60 high, three options give 3 * 60 + 28 = 208, and ten give 5.5 * 60 + 28 = 358.
    list.size = {0, rows * node.GetRect().Size().y + 2 * kListPadding};
    list.sortingOrder = kListSortingOrder;
}

void Dropdown::BuildList(Node& list) {
    PlaceList(list);
    if (dressList) dressList(list);

    Node& blocker = list.AddChild("Blocker");
    blocker.size = kBlockerSize;
    blocker.Add<Button>().onClick.Add(this, &Dropdown::Close);

    auto& scroll = list.Instantiate<ScrollView>("scroll", ScrollView::Axis::Vertical);
    scroll.GetNode().size = list.GetRect().Size() - 2 * kListPadding;
    scroll.content->Add<LayoutGroup>(LayoutGroup::Kind::Column).fitContent = true;
    const int count = static_cast<int>(options_.size());
    for (int index = 0; index < count; ++index) {
        Node& row = scroll.content->AddChild("option");
        row.size = {scroll.GetNode().size.x, GetNode().GetRect().Size().y};
        row.Add<Button>().onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
        if (dressRow) dressRow(row, options_[index], index == value_);
    }
    // Brings the chosen row into view: the first option gives 1, the last 0, the third of five
    // 0.5. The max avoids dividing by zero for a single option.
    scroll.SetNormalizedPosition(1 - static_cast<float>(value_) / static_cast<float>(std::max(1, count - 1)));
}

}  // namespace kolbrix
