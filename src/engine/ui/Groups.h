// Components that act on everything under their node.
#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Multiplied into every colour below, as for a locked card.
    Color tint;
    /// When false the controls below still stop a tap, but do not react.
    bool interactable = true;
    /// When false taps go through to what lies behind.
    bool blocksRaycasts = true;

    void Place(Placement& placement) override;
};

/// Shows, and lets fingers reach, only what lies inside the node's upright bounds.
class Mask : public Component {
public:
    void Place(Placement& placement) override;
};

/// Keeps its node, which must span the screen, clear of notches and of a strip drawn over the bottom of the game.
class SafeArea : public Component {
public:
    void Place(Placement& placement) override;
};

/// Sets its active children side by side at their own sizes, every frame; their anchors and positions are its to keep.
class LayoutGroup : public Component {
public:
    /// A grid runs left to right, then down, in cells as large as its first child.
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind groupKind = Kind::Row, Vec2 gap = {0, 0}) : kind(groupKind), spacing(gap) {}

    Kind kind;
    Vec2 spacing;
    /// Left and right, above and below.
    Vec2 padding{0, 0};
    /// Where the children sit in spare room: (0, 1) is the top left.
    Vec2 alignment{0.5F, 0.5F};
    /// Of a grid; 0 is as many as fit.
    int columns = 0;
    /// Makes the node as wide as a row, or as high as a column or grid: for the content of a scroll view.
    bool fitContent = false;

    /// Now, for code that reads the result before the frame is drawn.
    void Arrange();
    void Place(Placement& placement) override;

private:
    struct Cells {
        int count = 0;
        int columns = 1;
        Vec2 cell{0, 0};
        Vec2 extent{0, 0};
    };
    Cells Measure(float width) const;
};

}  // namespace kolbrix
