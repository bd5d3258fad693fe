/*
 * Lays out the pieces that the roster panels share and wires their controls to the code that
 * changes the choices. A panel calls BuildFrame first and puts its steppers, preview and buttons
 * into the node that it returns. The emblem and player steppers are both AddStepper with something
 * placed in the well between the arrows. BuildEditor joins frame, form, preview and picker, and
 * fills the handles that Refresh and ShowGrid later use.
 */
#include "core/avatar/PlayerMenuAnimations.h"
#include "core/avatar/PlayerRender.h"
#include "shop/editor/LookPicker.h"
#include "tools/RosterTool.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

Node& RosterTool::BuildFrame(std::string_view titleKey) {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    kit::Backdrop(root);
    Node& bar =
        kit::Picture(root, "topBar", at::TopBand(-kit::kTopBarHeight / 2, kit::kTopBarHeight), "TopBar").GetNode();
    kit::Caption(bar, "title", at::Left(640, 4, 1200, 76), kit::Heading(60).Upper().Left(), titleKey);
    kit::CloseButton(bar, at::Right(-80, 0, 92, 96)).OnClick(this, &RosterTool::ClosePanel);
    SetActive(false);
    // The content starts below the top bar, so positions given by the panels are relative to the
    // room that is left.
    return kit::Group(root, "content", at::Fill(0, kit::kTopBarHeight, 0, 0));
}

Node& RosterTool::AddStepper(Node& parent, std::string name, const Box& box, Step step) {
    constexpr float kArrow = 88;
    Node& root = kit::Group(parent, std::move(name), box);
    // This handler copies `step` and the next one moves it away. In the other order, this arrow
    // would copy a function that had already been moved from.
    kit::IconButton(root, "previous", at::Left(kArrow / 2, 0, kArrow, 92), ButtonLook::Neutral, "IconArrowLeft")
        .OnClick(this, [step] { step(-1); });
    kit::IconButton(root, "next", at::Right(-kArrow / 2, 0, kArrow, 92), ButtonLook::Neutral, "IconArrowRight")
        .OnClick(this, [step = std::move(step)] { step(1); });
    // The well keeps 8 clear of each arrow: a stepper 520 wide leaves it 520 - 2 * 96 = 328.
    return kit::Picture(root, "well", at::Fill(kArrow + 8, 0, kArrow + 8, 0), "Well").GetNode();
}

Image& RosterTool::AddEmblemStepper(Node& parent, const std::string& name, const Box& box, std::string_view titleKey,
                                    Step step) {
    Node& well = AddStepper(parent, name + "Stepper", box, std::move(step));
    kit::Caption(well, "title", at::TopBand(-32, 36, 12), kit::Strong(28).Upper().In(palette::kMist), titleKey);
    Image& emblem = kit::Picture(well, name, at::Fill(12, 60, 12, 68));
    // ShowEmblem looks for this label among the emblem's children, so it has to be made under the
    // emblem and not beside it.
    kit::Label(emblem.GetNode(), "name", at::BottomBand(-34, 44), kit::Strong(34));
    return emblem;
}

Dropdown& RosterTool::AddPlayerStepper(Node& parent, const Box& box, Step step, Step choose) {
    Dropdown& list =
        kit::DropdownBox(AddStepper(parent, "playerStepper", box, std::move(step)), "dropdownPlayers", at::Fill());
    list.caption->style.mayOverflow = true;
    // `choose` receives the position picked in the list, while `step` receives -1 or 1 from the
    // arrows.
    list.onValueChanged.Add(this, std::move(choose));
    return list;
}

PlayerRender& RosterTool::AddPreview(Node& parent, Vec2 feet, float height) {
    // The podium scales with the figure: for a height of 370 it is 370 by 148, its centre about 11
    // below the feet.
    kit::Picture(parent, "podium", at::Center(feet.x, feet.y - height * 0.03F, height, height * 0.4F), "Podium");
    PlayerRender& preview = AddAvatar<PlayerMenuAnimations>(parent, "player", height);
    preview.GetNode().position = feet;
    return preview;
}

void PlayerFormTool::BuildForm(Node& parent, Vec2 center) {
    constexpr float kWidth = 520;
    constexpr std::size_t kLongestName = 24;
    // The three rows take 320 + 100 + 92 = 512, and two gaps of 20 make 552 of the 560 available.
    Node& form = kit::Column(parent, "form", at::Center(center.x, center.y, kWidth, 560), 20).GetNode();
    team = AddEmblemStepper(form, "team", at::Size(kWidth, 320), "Tools_Club", [this](int step) { ChangeTeam(step); });
    playerName = kit::TextField(form, "playerName", at::Size(kWidth, 100), "Tools_Name");
    playerName->characterLimit = kLongestName;
    Node& well =
        AddStepper(form, "demarcationStepper", at::Size(kWidth, 92), [this](int step) { ChangeDemarcation(step); });
    demarcation = kit::Label(well, "demarcation", at::Fill(8), kit::Heading(44));
}

Node& GenericPlayerTool::BuildEditor(std::string_view titleKey) {
    Node& content = BuildFrame(titleKey);
    BuildForm(content, {-670, 160});
    player = AddPreview(content, {-210, -170}, 370);
    picker = content.Instantiate<LookPicker>("picker", at::Center(470, 0, 950, 900), Structs::ItemTypes::Shoes);
    // A tab opens the grid of its kind; a cell then reaches ChangeItem, which changes the look and
    // refreshes the preview.
    picker->onTab.Add(this, &GenericPlayerTool::ShowGrid);
    picker->onCell.Add(this, &GenericPlayerTool::ChangeItem);
    return content;
}

}  // namespace kolbrix
