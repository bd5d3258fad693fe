#include "shop/editor/LookPicker.h"

#include "core/Lists.h"
#include "shop/editor/ButtonItem.h"
#include "shop/editor/Look.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

constexpr float kTabHeight = 104;
constexpr float kTitleHeight = 104;
constexpr float kCellSide = 204;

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
    grid_ = kit::ScrollGrid(well, "grid", at::Fill(6), {14, 14});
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
