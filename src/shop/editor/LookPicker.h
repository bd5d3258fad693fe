#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class ButtonItem;
class ButtonItemHeader;
class ScrollView;
class Text;
struct Box;

/// A row of tabs over a grid of variants, for the custom footballer's editor and the roster tools. Its owner decides
/// what a tap on a tab or a cell means.
class LookPicker : public Component {
public:
    /// With a tab for each kind up to `lastKind`.
    void Build(const Box& box, Structs::ItemTypes lastKind);

    /// Marks the tab and fills the grid with these variants, followed by the bare head if one can go without.
    void Show(Structs::ItemTypes kind, std::vector<int> variants, float iconSize, int selectedIndex);
    /// After the cells, this many empty slots with a lock.
    void ShowLocked(int count);
    /// Moves the mark to the cell at `position`.
    ButtonItem& Mark(int position);
    void ResetItemsList();
    void ClearMarks();

    std::vector<Handle<ButtonItemHeader>> itemHeaders;
    std::vector<Handle<ButtonItem>> buttonItems;
    Event<Structs::ItemTypes> onTab;
    Event<int> onCell;

private:
    void AddCell();
    /// Lets the cells of a page of few grow to fill the grid.
    void SizeCells();

    Handle<Text> kindName_;
    Handle<ScrollView> grid_;
    /// They follow the cells, one for each variant that is not on offer.
    std::vector<Handle<Node>> lockedSlots_;
};

}  // namespace kolbrix
