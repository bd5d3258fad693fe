/*
 * Builds the scrolling, choosing and typing widgets from the kit's pictures and labels and the
 * engine's components. A builder places its node first and then reads the height back from it,
 * since font sizes, icons and margins are shares of that height. What has to follow a value, such
 * as a check mark or a slider's knob, is tied to it by a listener on `onValueChanged`, so it
 * changes when that event is raised and not before.
 */
#include "ui/kit/Controls.h"

#include "core/audio/Sound.h"
#include "engine/render/Stage.h"

namespace kolbrix::kit {
namespace {

using Axis = ScrollView::Axis;

constexpr float kThumbWidth = 10;
// Also the left margin of a dropdown's caption, so that it lines up with the words in a field.
constexpr Vec2 kFieldPadding{28, 16};
constexpr float kRadarOutline = 4;

/// Shows where in its view's content the player is.
class ScrollThumb : public Image {
public:
    explicit ScrollThumb(ScrollView& view) : Image(Sprite::Load("Rounded")), view_(view) {
        // Scales the sprite's left slice to half the thumb's width: a slice of 20 gives 10 / 40 =
        // 0.25, so 5 units. The slice must be wider than 0.
        sliceScale = kThumbWidth / (2 * sprite->sliceLow.x);
    }

    /// Out of sight, to the eye and to the driver alike, while all of the content fits.
    void Place(Placement& placement) override {
        // The base goes first, so that the zero alpha is written last.
        Image::Place(placement);
        if (!view_->Scrolls()) placement.tint.a = 0;
    }

    void Draw(Painter& painter, const Rect& track) override {
        constexpr float kShortest = 0.12F;
        // The thumb's length is the share of the content in view, and at least 0.12 of the track.
        // A view of 600 over content of 2400 gives 0.25: position 1 puts the thumb from 0.75 to 1,
        // position 0 from 0 to 0.25. Content counts as at least 1 high, so an empty view doesn't
        // divide by zero.
        const float shown = view_->GetNode().GetRect().Size().y / std::max(1.0F, view_->content->GetRect().Size().y);
        const float length = std::max(kShortest, shown);
        // Clamped, so that a position beyond either end leaves the thumb on its track.
        const float bottom = (1 - length) * Clamp01(view_->NormalizedPosition());
        Image::Draw(painter, {track.At({0, bottom}), track.At({1, bottom + length})});
    }

private:
    Handle<ScrollView> view_;
};

/// A toggle that sounds like a button under a finger, and stays silent when the game sets it.
class ClickingToggle : public Toggle {
public:
    void OnPointerClick(const Pointer& pointer) override {
        if (interactable) PlaySfx(&SoundBank::tapButton);
        Toggle::OnPointerClick(pointer);
    }
};

// The box is applied after `Instantiate`, so nothing that `T` does in there can count on the
// node's final size.
template <class T, class... Args>
T& Make(Node& parent, std::string name, const Box& box, Args... buildArguments) {
    T& widget = parent.Instantiate<T>(std::move(name), buildArguments...);
    box.ApplyTo(widget.GetNode());
    return widget;
}

LayoutGroup& Grow(ScrollView& view, LayoutGroup::Kind kind, Vec2 gap, float padding) {
    auto& layout = view.content->Add<LayoutGroup>(kind, gap);
    layout.fitContent = true;
    layout.padding = Vec2(padding);
    return layout;
}

// Only the style of `type` is used; the colours are set here, the same for one line and for
// several.
InputField& Field(Node& parent, std::string name, const Box& box, const Type& type, std::string_view placeholderKey) {
    auto& field = Make<InputField>(parent, std::move(name), box, type.style, kFieldPadding);
    field.GetNode().Add<Image>(Sprite::Load("InputBox"));
    field.label->color = palette::kInk;
    field.caret->color = palette::kInk;
    field.placeholder->color = palette::kFadedInk.WithAlpha(0.7F);
    if (!placeholderKey.empty()) field.placeholder->SetKey(placeholderKey);
    return field;
}

// Serves both the rows of the open list and the caption of the closed box. The size comes from the
// row's height, 35.2 for a row of 80, so the row must have its height before this is called.
Type OptionType(const Node& row, Color color) {
    return Strong(row.GetRect().Size().y * 0.44F).Left().Loose().In(color);
}

void DressOption(Node& row, const std::string& option, bool chosen) {
    if (chosen) Picture(row, "chosen", at::Fill(2), "Rounded", palette::kBlue);
    Label(row, "label", at::Fill(20, 0, 28, 0), OptionType(row, kWhite), option);
}

}  // namespace

ScrollView& Scroll(Node& parent, std::string name, const Box& box, Axis axis) {
    auto& view = Make<ScrollView>(parent, std::move(name), box, axis);
    if (axis == Axis::Vertical) {
        // Anchored along the whole right edge: centred 8 units inside it and 10 wide, the track
        // covers 3 to 13 from the edge, and stops 10 short at the top and the bottom. It hangs on
        // the view and not on `content`, or it would scroll away.
        const Box track{{1, 0}, {1, 1}, {-kThumbWidth * 0.8F, 0}, {kThumbWidth, -2 * kThumbWidth}};
        Group(view.GetNode(), "thumb", track).Add<ScrollThumb>(view).color = palette::kViolet.WithAlpha(0.8F);
    }
    return view;
}

ScrollView& ScrollRow(Node& parent, std::string name, const Box& box, float gap, float padding) {
    ScrollView& view = Scroll(parent, std::move(name), box, Axis::Horizontal);
    Grow(view, LayoutGroup::Kind::Row, {gap, 0}, padding);
    return view;
}

ScrollView& ScrollColumn(Node& parent, std::string name, const Box& box, float gap, float padding) {
    ScrollView& view = Scroll(parent, std::move(name), box, Axis::Vertical);
    Grow(view, LayoutGroup::Kind::Column, {0, gap}, padding);
    return view;
}

ScrollView& ScrollGrid(Node& parent, std::string name, const Box& box, Vec2 gap, int columns, float padding) {
    ScrollView& view = Scroll(parent, std::move(name), box, Axis::Vertical);
    // `Grow` answers the layout so that the columns, which only a grid has, can be set here.
    Grow(view, LayoutGroup::Kind::Grid, gap, padding).columns = columns;
    return view;
}

PageView& Pages(Node& parent, std::string name, const Box& box) {
    return Make<PageView>(parent, std::move(name), box);
}

// The toggle sits on the picture's own node. The off sprite stays until `onValueChanged` is first
// raised.
Toggle& Switch(Node& parent, std::string name, const Box& box) {
    Image& image = Picture(parent, std::move(name), box, "SwitchOff");
    auto& toggle = image.GetNode().Add<ClickingToggle>();
    toggle.onValueChanged.Add(&image, [&image](bool on) { image.SetSprite(on ? "SwitchOn" : "SwitchOff"); });
    return toggle;
}

Toggle& CheckBox(Node& parent, std::string name, const Box& box, std::string_view key, const Type& type) {
    Node& root = Group(parent, std::move(name), box);
    // With a height of 60 the square takes 0 to 60 and the words begin at 72.
    const float side = root.GetRect().Size().y;
    Node& square = Picture(root, "box", at::Left(side / 2, 0, side, side), "CheckBox").GetNode();
    Image& mark = Picture(square, "mark", at::Fill(), "CheckMark");
    // Hidden to begin with, as the listener below moves it only when the value changes.
    mark.SetActive(false);
    if (!key.empty()) Caption(root, "label", at::Fill(side * 1.2F, 0, 0, 0), type.Left(), key);
    auto& toggle = root.Add<ClickingToggle>();
    toggle.onValueChanged.Add(&mark, &Component::SetActive);
    return toggle;
}

Slider& SliderBar(Node& parent, std::string name, const Box& box, Color color) {
    Node& root = Group(parent, std::move(name), box);
    const float height = root.GetRect().Size().y;
    // A quarter of the height is left free above and below, so the track is half as high as the
    // knob.
    Image& fill = Bar(root, "track", at::Fill(0, height / 4, 0, height / 4), color).fill;
    Node& knob = Picture(root, "knob", at::Left(0, 0, height, height), "SliderKnob").GetNode();
    fill.fillAmount = 0;
    auto& slider = root.Add<Slider>();
    slider.onValueChanged.Add(&fill, [&fill](float value) { fill.fillAmount = value; });
    // The knob moves by its anchors, with its position left at 0: on a bar 400 wide, 0.25 puts its
    // centre at 100, whatever width the bar gets later. At 0 and 1 half of it hangs over the end.
    slider.onValueChanged.Add(&knob, [&knob](float value) { knob.anchorMin.x = knob.anchorMax.x = value; });
    return slider;
}

InputField& TextField(Node& parent, std::string name, const Box& box, std::string_view placeholderKey) {
    return Field(parent, std::move(name), box, Strong(44), placeholderKey);
}

InputField& TextArea(Node& parent, std::string name, const Box& box, std::string_view placeholderKey) {
    InputField& field = Field(parent, std::move(name), box, Body(34).Left().Top(), placeholderKey);
    // Lines start at the top, where the box has its inner shadow.
    field.label->GetNode().size.y -= kFieldPadding.y;
    // The same cut as for the typed words, or the hint would not start level with them. Positions
    // are centres, so taking 16 off the height lowers the top edge by 8.
    field.placeholder->GetNode().size.y -= kFieldPadding.y;
    return field;
}

Dropdown& DropdownBox(Node& parent, std::string name, const Box& box) {
    Node& root = Picture(parent, std::move(name), box, "InputBox").GetNode();
    const float height = root.GetRect().Size().y;
    auto& dropdown = root.Add<Dropdown>();
    // The right margin equals the height, which leaves a square for the arrow: at 80 the arrow is
    // 48 wide and covers 20 to 68 from the right edge.
    dropdown.caption = Label(root, "caption", at::Fill(kFieldPadding.x, 0, height, 0), OptionType(root, palette::kInk));
    Picture(root, "arrow", at::Right(-height * 0.55F, 0, height * 0.6F, height * 0.6F), "IconArrowDown",
            palette::kBlue);
    // The negative margin lets the panel reach 8 units below the list.
    dropdown.dressList = [](Node& list) { Picture(list, "back", at::Fill(0, 0, 0, -8), "Panel"); };
    dropdown.dressRow = DressOption;
    return dropdown;
}

PolygonGraph& Radar(Node& parent, std::string name, const Box& box, int corners, Color fill, Color outline) {
    auto& graph = Group(parent, std::move(name), box).Add<PolygonGraph>();
    // One distance for each corner. `corners` must not be negative, as the cast would make a huge
    // count of it.
    graph.distances.assign(static_cast<std::size_t>(corners), 0);
    graph.color = fill;
    graph.outlineColor = outline;
    graph.outlineWidth = outline.a > 0 ? kRadarOutline : 0;
    return graph;
}

}  // namespace kolbrix::kit
