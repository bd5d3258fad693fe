#include "shop/editor/LookPicker.h"

#include "core/Lists.h"
#include "engine/ui/Groups.h"
#include "engine/ui/ScrollView.h"
#include "shop/editor/ButtonItem.h"
#include "shop/editor/Look.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

constexpr float kTabHeight = 104;
constexpr float kTitleHeight = 104;
constexpr float kCellSide = 204;
/// How large a cell may grow on a page of few, which would otherwise leave most of the grid empty.
constexpr float kLargestCellSide = 320;
/// How much wider than high such a cell may grow, to share out a row that the height leaves wide.
constexpr float kWidestCell = 2;
constexpr Vec2 kGap{14, 14};
/// Kept all round the cells, so that the pulse of a marked cell stays in sight.
constexpr float kPadding = 16;

struct Fit {
    float side = kCellSide;
    int columns = 0;
};

/// The length of each of `count` cells side by side in `room`.
float Share(float room, float gap, int count) {
    return (room - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
}

/// How many cells of `side` go across `width`.
int ColumnsOf(float side, float width) {
    return std::max(1, static_cast<int>((width + kGap.x) / (side + kGap.x)));
}

/// How far the rows of `count` usual cells, as many across as fit, would run past the bottom of `room` and its padding.
float UsualCut(int count, Vec2 room) {
    const int rows = (count + ColumnsOf(kCellSide, room.x) - 1) / ColumnsOf(kCellSide, room.x);
    return kCellSide * static_cast<float>(rows) + kGap.y * static_cast<float>(rows - 1) - room.y - kPadding;
}

/// The largest cells, up to the largest side, that let `count` of them be seen at once in `room`. They are no smaller
/// than the usual ones, unless at the usual side the last row would lose less than half of itself past the bottom,
/// which looks like the end of the page: then they shrink that little to show it whole. No columns when they scroll.
Fit FitCells(int count, Vec2 room) {
    Fit best;
    if (count == 0) return best;
    const float least = UsualCut(count, room) < kCellSide / 2 ? 0 : kCellSide;
    for (int rows = 1; rows <= count; ++rows) {
        const int columns = (count + rows - 1) / rows;
        const float side = std::min({Share(room.x, kGap.x, columns), Share(room.y, kGap.y, rows), kLargestCellSide});
        if (side >= least && (best.columns == 0 || side > best.side)) best = {side, columns};
    }
    return best;
}

/// The side nearest the usual one at which a page that scrolls, seen from its top down to `height`, shows whole rows
/// and half of the next, so that it plainly goes on.
float ScrollingSide(float height) {
    const float wholeRows = std::max(1.0F, std::round((height - kCellSide / 2) / (kCellSide + kGap.y)));
    return (height - wholeRows * kGap.y) / (wholeRows + 0.5F);
}

}  // namespace

void LookPicker::Build(const Box& box, Structs::ItemTypes lastKind) {
    Node& root = GetNode();
    box.ApplyTo(root);
    const int tabCount = ToInt(lastKind) + 1;
    const float tabWidth = (box.size.x - 48) / static_cast<float>(tabCount);
    Node& tabs = kit::Row(root, "tabs", at::TopBand(-kTabHeight / 2, kTabHeight), 0).GetNode();
    for (int i = 0; i < tabCount; ++i) {
        const auto kind = static_cast<Structs::ItemTypes>(i);
        auto& tab = tabs.Instantiate<ButtonItemHeader>("itemHeaders", kind, Vec2(tabWidth, kTabHeight));
        tab.itemButton->OnClick(this, [this, kind] { onTab.Cast(kind); });
        itemHeaders.emplace_back(tab);
    }

    Node& panel = kit::Picture(root, "panel", at::Fill(0, kTabHeight - 6, 0, 0), "Panel").GetNode();
    kindName_ = kit::Label(panel, "kindName", at::Top(0, -kTitleHeight / 2 - 6, 700, 64), kit::Heading(52).Upper());
    Node& well = kit::Picture(panel, "well", at::Fill(24, kTitleHeight, 24, 34), "Well").GetNode();
    grid_ = kit::ScrollGrid(well, "grid", at::Fill(6), kGap, 0, kPadding);
}

void LookPicker::AddCell() {
    auto& cell = grid_->content->Instantiate<ButtonItem>("buttonItems", kCellSide);
    cell.itemButton->OnClick(this, [this, position = Count(buttonItems)] { onCell.Cast(position); });
    buttonItems.emplace_back(cell);
}

void LookPicker::Show(Structs::ItemTypes kind, std::vector<int> variants, float iconSize, int selectedIndex) {
    for (int i = 0; i < Count(itemHeaders); ++i) {
        At(itemHeaders, i)->itemButton->interactable = i != ToInt(kind);
        At(itemHeaders, i)->selectedItemHeaderIcon->SetActive(i == ToInt(kind));
    }
    kindName_->SetKey("Item_" + NameOf(kind));

    if (Look::CanGoWithout(kind)) variants.push_back(-1);
    while (buttonItems.size() < variants.size()) AddCell();
    ResetItemsList();
    for (int i = 0; i < Count(variants); ++i) At(buttonItems, i)->Setup(At(variants, i), kind, iconSize, selectedIndex);
    SizeCells();
    grid_->SetNormalizedPosition(1);
}

void LookPicker::ShowLocked(int count) {
    while (Count(lockedSlots_) < count) {
        const Box box = at::Size(kCellSide, kCellSide);
        Node& slot =
            kit::Picture(*grid_->content, "lockedSlot", box, "Rounded", palette::kMist.WithAlpha(0.1F)).GetNode();
        kit::Picture(slot, "lock", at::Size(84, 84), "IconLock", palette::kMist.WithAlpha(0.45F));
        lockedSlots_.emplace_back(slot);
    }
    for (int i = 0; i < Count(lockedSlots_); ++i) {
        At(lockedSlots_, i)->SetActive(i < count);
        At(lockedSlots_, i)->BringToFront();
    }
    SizeCells();
}

void LookPicker::SizeCells() {
    const auto isShown = [](const auto& cell) { return cell->IsActive(); };
    const int count =
        static_cast<int>(std::ranges::count_if(buttonItems, isShown) + std::ranges::count_if(lockedSlots_, isShown));
    const Vec2 view = grid_->GetNode().GetRect().Size();
    const Vec2 room = view - 2.0F * Vec2(kPadding);
    const Fit fit = FitCells(count, room);
    auto& layout = *grid_->content->Get<LayoutGroup>();
    layout.columns = fit.columns;
    layout.padding = Vec2(kPadding);
    Vec2 cell(fit.side);
    if (fit.columns > 0) {
        // All of them are in sight: they share out the width, and the rows stand in the middle of the well.
        const int rows = (count + fit.columns - 1) / fit.columns;
        cell.x = std::min(Share(room.x, kGap.x, fit.columns), fit.side * kWidestCell);
        const float height = fit.side * static_cast<float>(rows) + kGap.y * static_cast<float>(rows - 1);
        layout.padding.y = std::max(kPadding, std::floor((view.y - height) / 2));
    } else {
        cell = Vec2(ScrollingSide(view.y - kPadding));
        layout.columns = ColumnsOf(cell.y, room.x);
        cell.x = std::min(Share(room.x, kGap.x, layout.columns), cell.y * kWidestCell);
    }
    for (const Handle<ButtonItem>& button : buttonItems) button->Resize(cell);
    for (const Handle<Node>& slot : lockedSlots_) slot->size = cell;
}

ButtonItem& LookPicker::Mark(int position) {
    for (const Handle<ButtonItem>& cell : buttonItems) cell->DisableSelectedItemIcon();
    ButtonItem& chosen = *At(buttonItems, position);
    chosen.EnableSelectedItemIcon();
    return chosen;
}

void LookPicker::ResetItemsList() {
    for (const Handle<ButtonItem>& cell : buttonItems) {
        cell->SetActive(false);
        cell->DisableSelectedItemIcon();
    }
}

void LookPicker::ClearMarks() {
    for (const Handle<ButtonItemHeader>& tab : itemHeaders) tab->selectedItemHeaderIcon->SetActive(false);
    for (const Handle<ButtonItem>& cell : buttonItems) cell->DisableSelectedItemIcon();
}

}  // namespace kolbrix
