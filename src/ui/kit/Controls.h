// The kit's scrolling, choosing and typing widgets. Like those of Kit.h, each adds a child named `name` to `parent`.
#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageView.h"
#include "engine/ui/PolygonGraph.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/kit/Kit.h"

namespace kolbrix::kit {

/// Size its `content` yourself. A vertical one shows a slim thumb while it has more than fits.
ScrollView& Scroll(Node& parent, std::string name, const Box& box, ScrollView::Axis axis);

/// Views whose `content` has a `LayoutGroup` and grows with its children, which take `at::Size`. `padding` keeps badges
/// and shadows from being cut off at the ends.
ScrollView& ScrollRow(Node& parent, std::string name, const Box& box, float gap, float padding = 16);
ScrollView& ScrollColumn(Node& parent, std::string name, const Box& box, float gap, float padding = 16);
ScrollView& ScrollGrid(Node& parent, std::string name, const Box& box, Vec2 gap, int columns = 0, float padding = 16);

/// Fill it with `AddPage`.
PageView& Pages(Node& parent, std::string name, const Box& box);

/// 136 by 72 suits it.
Toggle& Switch(Node& parent, std::string name, const Box& box);
/// The box is at the left end, as large as the node is high. With a `key` its words fill the rest, and take taps too.
Toggle& CheckBox(Node& parent, std::string name, const Box& box, std::string_view key = {},
                 const Type& type = Body(34));

/// The node is as high as the knob.
Slider& SliderBar(Node& parent, std::string name, const Box& box, Color color = palette::kBlue);

/// One line, at least 80 high; and several, from the top. `placeholderKey` may be empty.
InputField& TextField(Node& parent, std::string name, const Box& box, std::string_view placeholderKey = {});
InputField& TextArea(Node& parent, std::string name, const Box& box, std::string_view placeholderKey = {});

/// At least 72 high.
Dropdown& DropdownBox(Node& parent, std::string name, const Box& box);

/// One layer of a radar graph, with all its corners at the centre. Stack several in the same box.
PolygonGraph& Radar(Node& parent, std::string name, const Box& box, int corners, Color fill, Color outline = kClear);

}  // namespace kolbrix::kit
