// The two pieces of a picker of face parts: its cells and its tabs.
#pragma once

#include <string_view>

#include "core/data/Structs.h"
#include "engine/animation/Tween.h"

namespace kolbrix {

class AccesoryPreview;
class Image;
class PushButton;

/// One variant of one kind of item.
class ButtonItem : public Component {
public:
    void Build(float side);
    /// Shows the cell. Variant -1 is the bare head; `size` scales the picture.
    void Setup(int variant, Structs::ItemTypes kind, float size, int selectedIndex);
    /// Another size, the picture growing with the shorter side and staying in the middle.
    void Resize(Vec2 size);
    void EnableSelectedItemIcon();
    void DisableSelectedItemIcon();

    Handle<PushButton> itemButton;
    Handle<AccesoryPreview> accesoryIconTransform;
    Handle<Image> selectedItemIcon;
    Handle<Node> alertIcon;
    Structs::ItemTypes itemType{};
    int index = 0;

private:
    Handle<Node> noneIcon_;
    Tween selectedItemTween;
    float builtSide_ = 0;
    float iconSize_ = 1;
};

/// The tab of one kind of item.
class ButtonItemHeader : public Component {
public:
    void Build(Structs::ItemTypes kind, Vec2 size);
    /// Another icon; the empty path gives the one for nothing.
    void Setup(std::string_view path);

    Handle<PushButton> itemButton;
    Handle<Image> icon;
    Handle<Image> selectedItemHeaderIcon;
    Handle<Node> alertIcon;
};

}  // namespace kolbrix
