/*
 * Adjusts the placement of a node during the stage's walk: its tint, its clip, whether it reacts,
 * or its geometry. Groups and masks combine their own settings with what the placement already
 * holds, so nested ones add up. The safe area and the layout group change nodes instead, and
 * measure their own again when its geometry has changed.
 */
#include "engine/ui/Groups.h"

#include <glm/common.hpp>

#include "engine/render/Screen.h"
#include "engine/render/Stage.h"

namespace kolbrix {
namespace {

/// For a component that has just changed its own node's geometry in the middle of the stage's walk.
void Remeasure(Placement& placement) {
    placement.rect = placement.node->GetRect();
    placement.world = placement.node->WorldTransform();
}

template <class Visit>
void ForEachActiveChild(const Node& node, Visit visit) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) visit(node.Child(i));
    }
}

}  // namespace

void CanvasGroup::Place(Placement& placement) {
    // Multiplies, so two nested groups with an alpha of 0.5 leave 0.25.
    placement.tint = placement.tint * tint.WithAlpha(tint.a * alpha);
    // An inner group cannot switch back on what an outer one has switched off.
    placement.interactable = placement.interactable && interactable;
    placement.takesPointers = placement.takesPointers && blocksRaycasts;
}

void Mask::Place(Placement& placement) {
    const Rect bounds = placement.world.Bounds(placement.rect);
    // A mask inside another can narrow the clip but not widen it.
    placement.clip = placement.clip ? placement.clip->Intersection(bounds) : bounds;
}

void SafeArea::Place(Placement& placement) {
    const Screen& screen = Screen::Get();
    const Rect safe = screen.SafeArea();
    // Anchors are fractions of the screen: if it is 2000 high and safe from 100 to 1900, they run
    // from 0.05 to 0.95.
    const Vec2 least = safe.min / screen.Size();
    const Vec2 most = safe.max / screen.Size();
    Node& node = GetNode();
    if (least == node.anchorMin && most == node.anchorMax) return;
    node.anchorMin = least;
    node.anchorMax = most;
    Remeasure(placement);
}

LayoutGroup::Cells LayoutGroup::Measure(float width) const {
    Cells cells;
    Vec2 sum(0, 0);
    Vec2 largest(0, 0);
    ForEachActiveChild(GetNode(), [&](const Node& child) {
        if (cells.count++ == 0) cells.cell = child.size;
        sum += child.size + spacing;
        largest = glm::max(largest, child.size);
    });
    if (cells.count == 0) return cells;
    // The sum holds a gap after each child, so the last is taken off: three children 100 wide with
    // gaps of 10 give 330 - 10 = 320.
    if (kind == Kind::Row) cells.extent = {sum.x - spacing.x, largest.y};
    if (kind == Kind::Column) cells.extent = {largest.x, sum.y - spacing.y};
    if (kind == Kind::Grid) {
        // At least 1, so that empty cells do not lead to a division by zero.
        const Vec2 step = glm::max(cells.cell + spacing, Vec2(1, 1));
        // The last column needs no gap, so one is added to the width: (320 + 10) / 110 gives 3
        // columns.
        cells.columns = columns > 0 ? columns : std::max(1, static_cast<int>((width + spacing.x) / step.x));
        // Rounds up: seven children in three columns take three rows.
        const int rows = (cells.count + cells.columns - 1) / cells.columns;
        cells.extent = step * Vec2(cells.columns, rows) - spacing;
    }
    return cells;
}

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    Vec2 size = node.GetRect().Size();
    const Cells cells = Measure(size.x - 2 * padding.x);
    const int along = kind == Kind::Row ? 0 : 1;
    // Comes before the start is worked out, so no spare room is left along this axis.
    if (fitContent) {
        size[along] = cells.extent[along] + 2 * padding[along];
        node.SetRectSize(size);
    }

    // Worked out from the top left with y down, then turned over.
    const Vec2 share(alignment.x, 1 - alignment.y);
    // In a width of 400 with padding 10 and an extent of 320, centred children start at 10 + 60 *
    // 0.5 = 40.
    const Vec2 start = padding + (size - 2.0F * padding - cells.extent) * share;
    Vec2 pen = start;
    int index = 0;
    ForEachActiveChild(node, [&](Node& child) {
        Vec2 corner = pen;
        if (kind == Kind::Grid) {
            corner += (cells.cell + spacing) * Vec2(index % cells.columns, index / cells.columns);
        } else {
            const int across = 1 - along;
            // Aligns a child that is smaller than the largest one within the row's height or the
            // column's width.
            corner[across] += (cells.extent[across] - child.size[across]) * share[across];
            pen[along] += child.size[along] + spacing[along];
        }
        ++index;
        child.anchorMin = {0, 1};
        child.anchorMax = {0, 1};
        // The position is that of the pivot, with y up: a child of 100 by 40 with a central pivot
        // and its corner at (40, 10) goes to (90, -30).
        child.position = Vec2(corner.x, -corner.y - child.size.y) + child.size * child.pivot;
    });
}

void LayoutGroup::Place(Placement& placement) {
    Arrange();
    if (fitContent) Remeasure(placement);
}

}  // namespace kolbrix
