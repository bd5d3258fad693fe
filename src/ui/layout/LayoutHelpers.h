// Small components that fit a piece of interface to the screen.
#pragma once

#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Canvas;
class CanvasGroup;

/// Switches a canvas between keeping its height, on phones, and its width, on tablets.
class AspectRatioHelper : public Component {
public:
    Handle<Canvas> cScaler;

    void isNormalRatio(bool ratioType) const;
};

/// Sizes its node, once, to the smallest rectangle of the reference shape that covers the parent.
class ResizeRectToFit : public Component {
public:
    Vec2 origSize{1920, 1080};

    void SetSize() const;

protected:
    void Start() override { SetSize(); }
};

/// Makes the items of a list transparent, and so free to draw, while they lie outside a viewport.
class ScrollVisibility : public Component {
public:
    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> visibilityRect;

    void SetItems(std::vector<Handle<CanvasGroup>> items);
    void Setup();
    static Rect GetWorldRect(const Node& rectTransform) { return rectTransform.WorldRect(); }

protected:
    void OnEnable() override;

private:
    void OnUpdate();

    std::vector<Handle<Node>> rectTransforms;
};

/// Shifts the anchors of a container that hugs one side of the screen by the notch on that side.
class ContainerFixRatio : public Component {
public:
    enum class AnchorType { Top, Bottom, Right, Left };
    enum class AnchorChange { OnlyNearNotch, OnlyFarNotch, Both };

    explicit ContainerFixRatio(AnchorType side = AnchorType::Top, AnchorChange edges = AnchorChange::OnlyNearNotch)
        : anchorType(side), anchorChange(edges) {}

    AnchorType anchorType;
    AnchorChange anchorChange;

    void ChangeContainer(ScreenOrientation orientation);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// The edges in pixels as they were at creation, so that shifts never add up.
    Rect absolute_;
};

/// Marks a node as a panel's way out.
class ClosePanel : public Component {};

}  // namespace kolbrix
