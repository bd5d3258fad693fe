/*
 * Builds and updates the cells and tabs of the picker. A cell is built at one side length and then
 * reused: Setup gives it another variant, Resize scales its contents from the built size, and the
 * outline with its endless pulse marks the chosen one. Taps are left to whoever listens to
 * itemButton.
 */
#include "shop/editor/ButtonItem.h"

#include "shop/accessories/AccesoryPreview.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void ButtonItem::Build(float side) {
    GetNode().size = {side, side};
    // The measure for every later zoom; Resize divides by it, so it must be set first and must not
    // be 0.
    builtSide_ = side;
    itemButton = kit::TapArea(GetNode(), "itemButton", at::Fill(), "PanelLight");
    Node& content = *itemButton->content;
    accesoryIconTransform = content.Instantiate<AccesoryPreview>("accesoryIconTransform", side * 0.66F);
    noneIcon_ = kit::Picture(content, "noneIcon", at::Center(0, 0, side / 2, side / 2), "NoneIcon").GetNode();
    selectedItemIcon =
        kit::Picture(content, "selectedItemIcon", at::Fill(-4, -4, -4, 2), "RoundedOutline", palette::kGreen);
    kit::Picture(selectedItemIcon->GetNode(), "tick", at::BottomRight(-26, 26, 60, 60), "IconCheck");
    selectedItemIcon->SetActive(false);
    alertIcon = kit::Badge(GetNode(), "alertIcon", at::TopRight(-14, -14, 48, 48)).GetNode();
    Resize(Vec2(side));
}

void ButtonItem::Setup(int variant, Structs::ItemTypes kind, float size, int selectedIndex) {
    SetActive(true);
    itemType = kind;
    index = variant;
    accesoryIconTransform->Setup(kind, variant);
    iconSize_ = size;
    // The size stays as it is, but only Resize applies the new iconSize_ to the picture.
    Resize(GetNode().size);
    noneIcon_->SetActive(variant < 0);
    alertIcon->SetActive(false);
    // Going without is variant -1, so a selectedIndex of -1 marks that cell like any other.
    if (variant == selectedIndex) {
        EnableSelectedItemIcon();
    } else {
        DisableSelectedItemIcon();
    }
}

// A cell built at 204 and resized to 300 by 255 takes the shorter side: the zoom is 255 / 204 =
// 1.25, and an icon size of 0.9 scales the preview by 1.125.
void ButtonItem::Resize(Vec2 size) {
    GetNode().size = size;
    const float side = std::min(size.x, size.y);
    const float zoom = side / builtSide_;
    accesoryIconTransform->GetNode().scale = Vec2(iconSize_ * zoom);
    accesoryIconTransform->GetNode().position = {-side * 0.03F, -side * 0.02F};
    noneIcon_->scale = Vec2(zoom);
}

void ButtonItem::EnableSelectedItemIcon() {
    constexpr float kPulseScale = 1.025F;
    constexpr float kPulseTime = 2;
    // A cell that is already marked keeps its pulse, rather than getting a second tween on the
    // same node.
    if (selectedItemTween.IsActive()) return;
    selectedItemIcon->SetActive(true);
    selectedItemIcon->GetNode().scale = {1, 1};
    selectedItemTween = tween::Scale(selectedItemIcon, kPulseScale, kPulseTime)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(Tween::kForever, Loop::Yoyo);
}

void ButtonItem::DisableSelectedItemIcon() {
    // The pulse loops forever, so hiding the outline would not end it.
    selectedItemTween.Kill();
    selectedItemIcon->SetActive(false);
}

void ButtonItemHeader::Build(Structs::ItemTypes kind, Vec2 size) {
    GetNode().size = size;
    itemButton = kit::TapArea(GetNode(), "itemButton", at::Fill(), "TabOff");
    selectedItemHeaderIcon = kit::Picture(*itemButton->content, "selectedItemHeaderIcon", at::Fill(), "TabOn");
    selectedItemHeaderIcon->SetActive(false);
    icon = kit::Picture(*itemButton->content, "icon", at::Fill(8, 16, 8, 12), "IconItem" + NameOf(kind));
    alertIcon = kit::Badge(GetNode(), "alertIcon", at::TopRight(-18, -4, 40, 40)).GetNode();
    alertIcon->SetActive(false);
}

void ButtonItemHeader::Setup(std::string_view path) {
    SetActive(true);
    icon->SetSprite(path.empty() ? "NoneIcon" : path);
    alertIcon->SetActive(false);
}

}  // namespace kolbrix
