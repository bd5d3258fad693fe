/*
 * Builds the interface's basic widgets, from single pictures and texts up to dialogs and whole
 * screens. The larger builders are made of the smaller ones: `Group` makes and places a node,
 * `Picture` and `Label` dress it, `TapArea` turns it into a button, and `Popup` and `FullScreen`
 * put these together on a panel. The parts answered are references to nodes within the tree, for
 * the caller to fill or change. Two small components work on after building: one restarts endless
 * animations, the other keeps titles clear of the counters.
 */
#include "ui/kit/Kit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix::kit {
namespace {

using Transition = PanelTransitions::TypeTransitions;
using Shape = UITools::FlexibleUIData::BUTTON_TYPES;

/// A button's face is this much above the middle of its box, because of the lip and the shadow.
constexpr float kFaceRise = 9;

/// An endless animation that costs nothing while its node is hidden.
class Loops : public Component {
public:
    explicit Loops(std::function<Tween(Node&)> start) : start_(std::move(start)) {}

protected:
    // Starts afresh at each enabling, from whatever state the killed tween left the node in. A
    // start function has to cope with that: `Pulse` resets the scale, `Spin` goes on from the
    // present angle.
    void OnEnable() override { running_ = start_(GetNode()).UseRealTime(); }
    void OnDisable() override { running_.Kill(); }

private:
    std::function<Tween(Node&)> start_;
    Tween running_;
};

/// Whatever sits at the top left of a screen starts past the notch, while the counters along the top are centred on
/// the whole screen: with a notch on a narrow screen a long title would run under the first counter. This fits a text
/// to the room between, narrower there, where its words shrink to fit, and wider on a wide screen, where a long word
/// need not; and it scales a picture down, keeping its left end.
class ShortOfCounters : public Component {
public:
    Counters counters = Counters::GoldBar;

    // Measures the room from the node's left end to the first counter, then narrows or widens a
    // text, or scales a picture, to suit. It relies on the tree: the node's parent is the safe
    // area, and that one's parent is the screen.
    void Place(Placement& placement) override {
        Node& node = GetNode();
        // As the screen left it, once it is built.
        if (width_ == 0) {
            // Measured once only, because the lines below overwrite size and position, and a
            // second measure would start from the fitted width. A title at x 240 and 400 wide
            // gives a left end of 40 and a width of 400.
            left_ = node.position.x - node.size.x / 2;
            width_ = node.size.x;
        }
        const Node& safe = *node.Parent();
        const Rect safeRect = safe.WorldRect();
        const Rect screen = safe.Parent()->WorldRect();
        // World units for each unit of the interface. World rectangles are needed to compare the
        // safe area with the screen, while the node's own numbers are in interface units.
        const float toWorld = safeRect.Size().x / safe.GetRect().Size().x;
        // On a screen 1920 wide without a notch, counters that begin 500 left of the middle leave
        // 960 - 500 - 40 = 420 for a node whose left end is at 40. A safe area that starts 100
        // further in makes it 320.
        const float room =
            (screen.Center().x + CountersFromMiddle(*safe.Parent()) * toWorld - safeRect.min.x) / toWorld - left_;
        const bool narrows = node.Get<Text>() != nullptr;
        // Only a text beside counters may grow past its first width. With 400 at first and room
        // for 500, a text becomes 500 and a picture stays at 400; with room for 300, the text
        // becomes 300 and the picture is scaled by 0.75.
        const float widest = narrows && counters != Counters::None ? std::max(room, width_) : width_;
        // The room can be negative when the counters begin left of the node; the width then stops
        // at 0.
        const float width = std::clamp(room, 0.0F, widest);
        if (narrows) node.size.x = width;
        if (!narrows) node.scale = Vec2(width / width_);
        // The position is the node's centre, so it has to move with the width for the left end to
        // stay put.
        node.position.x = left_ + width / 2;
        // The placement was handed in before the node changed, so its rectangle and transform are
        // taken again.
        placement.rect = node.GetRect();
        placement.world = node.WorldTransform();
    }

private:
    float CountersFromMiddle(const Node& screen) const {
        // Past the end of any screen.
        constexpr float kNoCounters = 10000;
        if (counters == Counters::TokenBar) return kTokenBarFromMiddle;
        // The gold bar's counters move right by the same `GoldBarShift`, so both sides have to
        // keep using that one function. The token bar doesn't shift.
        if (counters == Counters::GoldBar) return kGoldBarFromMiddle + GoldBarShift(screen);
        return kNoCounters;
    }

    float left_ = 0;
    float width_ = 0;
};

LayoutGroup& Layout(Node& parent, std::string name, const Box& box, LayoutGroup::Kind kind, Vec2 gap) {
    return Group(parent, std::move(name), box).Add<LayoutGroup>(kind, gap);
}

PushButton& BlankButton(Node& parent, std::string name, const Box& box, Shape shape, ButtonLook look) {
    PushButton& button = TapArea(parent, std::move(name), box);
    button.buttonTypes = shape;
    button.SetLook(look);
    // A bottom margin of 18 makes the content 18 less high and lifts its centre by 9, onto the
    // middle of the face.
    at::Fill(0, 0, 0, 2 * kFaceRise).ApplyTo(*button.content);
    return button;
}

PushButton& WithIcon(PushButton& button, const Box& box, std::string_view icon) {
    // Takes the size from the box and not from the node, so the box must carry real sizes: one
    // that stretches, such as `at::Fill`, won't do. A box of 92 by 96 gives an icon of 57.
    const float side = std::min(box.size.x, box.size.y) * 0.62F;
    button.icon = Picture(*button.content, "icon", at::Size(side, side), icon);
    return button;
}

// Without a key the text stays empty, for the caller to set.
Text& CaptionOrLabel(Node& parent, std::string name, const Box& box, const Type& type, std::string_view key) {
    return key.empty() ? Label(parent, std::move(name), box, type) : Caption(parent, std::move(name), box, type, key);
}

}  // namespace

Node& Group(Node& parent, std::string name, const Box& box) {
    Node& node = parent.AddChild(std::move(name));
    box.ApplyTo(node);
    return node;
}

LayoutGroup& Row(Node& parent, std::string name, const Box& box, float gap) {
    return Layout(parent, std::move(name), box, LayoutGroup::Kind::Row, {gap, 0});
}

LayoutGroup& Column(Node& parent, std::string name, const Box& box, float gap) {
    return Layout(parent, std::move(name), box, LayoutGroup::Kind::Column, {0, gap});
}

LayoutGroup& Grid(Node& parent, std::string name, const Box& box, Vec2 gap, int columns) {
    LayoutGroup& grid = Layout(parent, std::move(name), box, LayoutGroup::Kind::Grid, gap);
    grid.columns = columns;
    return grid;
}

Image& Picture(Node& parent, std::string name, const Box& box, std::string_view sprite, Color color) {
    auto& image = Group(parent, std::move(name), box).Add<Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

Image& Solid(Node& parent, std::string name, const Box& box, Color color) {
    // No sprite is named, as the plain white one is put in below and takes its colour from the
    // tint.
    Image& image = Picture(parent, std::move(name), box, {}, color);
    image.sprite = Sprite::White();
    return image;
}

// Like the modifiers after it, this answers a changed copy, so calls can be chained and a caller's
// `const Type&` stays as it was.
Type Type::In(Color ink) const {
    return {style, ink};
}

Type Type::Left() const {
    Type type = *this;
    type.style.horizontal = Align::Start;
    return type;
}

Type Type::Right() const {
    Type type = *this;
    type.style.horizontal = Align::End;
    return type;
}

Type Type::Top() const {
    Type type = *this;
    type.style.vertical = Align::Start;
    return type;
}

Type Type::Wrapped() const {
    Type type = *this;
    type.style.wrap = true;
    return type;
}

Type Type::Upper() const {
    Type type = *this;
    type.style.letterCase = LetterCase::Upper;
    return type;
}

Type Type::Loose() const {
    Type type = *this;
    type.style.mayOverflow = true;
    return type;
}

Type Heading(float size) {
    return {{.size = size, .lineSpacing = 1.1F, .outline = 0.11F, .shadow = 0.07F, .outlineColor = palette::kInk},
            kWhite};
}

Type Strong(float size) {
    return {{.size = size, .lineSpacing = 1.15F}, kWhite};
}

// Unlike `Heading` and `Strong`, this one turns wrapping on and starts in ink, not white.
Type Body(float size) {
    return {{.size = size, .weight = FontWeight::Bold, .wrap = true}, palette::kInk};
}

Type Note(float size) {
    // About 20 pixels on a 720-line phone screen, the least that is read at arm's length.
    constexpr float kLeast = 30;
    // The size is raised to 30 if need be, and shrinking stops at 30 too: a note of 40 may shrink
    // to 0.75 of its size, while one asked for at 24 becomes 30 and may not shrink at all.
    Type note = Strong(std::max(size, kLeast)).In(palette::kNote);
    note.style.leastShrink = kLeast / note.style.size;
    return note;
}

Text& Label(Node& parent, std::string name, const Box& box, const Type& type, std::string_view text) {
    auto& label = Group(parent, std::move(name), box).Add<Text>();
    label.style = type.style;
    label.color = type.color;
    label.SetText(text);
    return label;
}

Text& Caption(Node& parent, std::string name, const Box& box, const Type& type, std::string_view key) {
    Text& label = Label(parent, std::move(name), box, type);
    label.SetKey(key);
    return label;
}

// Three nodes, one inside the other: the outer one carries the button, the face is what the button
// gets as its `rectTransform` and `image`, and the content lies in the face so that icon and words
// move with it.
PushButton& TapArea(Node& parent, std::string name, const Box& box, std::string_view sprite) {
    Node& node = Group(parent, std::move(name), box);
    Image& face = Picture(node, "face", at::Fill(), sprite);
    auto& button = node.Add<PushButton>();
    button.rectTransform = face.GetNode();
    button.image = face;
    button.content = Group(face.GetNode(), "content");
    button.pressed = {0.95F, 0.95F};
    button.SetFace(face.sprite);
    return button;
}

PushButton& Button(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view key,
                   std::string_view icon) {
    PushButton& button = BlankButton(parent, std::move(name), box, Shape::Rectangle, look);
    // Read from the node and not from the box, so that a stretched box works too. A height of 100
    // gives an icon of 56 and letters of 39.
    const float height = button.GetNode().GetRect().Size().y;
    button.icon = Picture(*button.content, "icon", at::Size(height * 0.56F, height * 0.56F), icon);
    const Box words = at::Fill(PushButton::kSideMargin, 6, PushButton::kSideMargin, 6);
    button.label = CaptionOrLabel(*button.content, "label", words, Heading(height * 0.39F).Upper(), key);
    return button;
}

PushButton& IconButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view icon) {
    return WithIcon(BlankButton(parent, std::move(name), box, Shape::Rectangle, look), box, icon);
}

// Replaces the fixed bottom margin from `BlankButton` by an eighth of the height: a disc of 160
// gets 20, which lifts the icon by 10.
PushButton& RoundButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view icon) {
    PushButton& button = BlankButton(parent, std::move(name), box, Shape::Round, look);
    // A disc's lip grows with it, unlike a sliced button's.
    at::Fill(0, 0, 0, box.size.y / 8).ApplyTo(*button.content);
    return WithIcon(button, box, icon);
}

PushButton& TileButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view key,
                       std::string_view icon) {
    PushButton& button = BlankButton(parent, std::move(name), box, Shape::Rectangle, look);
    // The icon stands above the words here, so the button must not arrange the two as a pair. The
    // words take 5 to 39 units from the bottom, and the icon starts at 36.
    button.pairsIconAndLabel = false;
    button.icon = Picture(*button.content, "icon", at::Fill(12, 6, 12, 36), icon);
    button.label = CaptionOrLabel(*button.content, "label", at::BottomBand(22, 34, 12), Heading(28).Upper(), key);
    return button;
}

PushButton& CloseButton(Node& parent, const Box& box, std::string name) {
    PushButton& button = IconButton(parent, std::move(name), box, ButtonLook::Decline, "IconCross");
    button.soundTapType = UITools::SoundTapType::UIBack;
    return button;
}

PushButton& CloseButton(const DialogParts& dialog, std::string name) {
    // Centred just inside the corner, the button sticks out by 24 on the right and 28 at the top.
    return CloseButton(dialog.frame, at::TopRight(-24, -22, 96, 100), std::move(name));
}

PushButton& Tab(Node& parent, std::string name, const Box& box, std::string_view key, std::string_view icon) {
    PushButton& tab = Button(parent, std::move(name), box, ButtonLook::Panel, key, icon);
    // Undoes the lift from `BlankButton`, as `SelectTab` swaps the face for the tab sprites.
    at::Fill().ApplyTo(*tab.content);
    // Each tab starts unselected, so the caller has to select the first one.
    SelectTab(tab, false);
    return tab;
}

// Changes this tab alone; whoever selects one must also deselect the one before. A button without
// a label is allowed.
void SelectTab(PushButton& tab, bool selected) {
    tab.SetFace(Sprite::Load(selected ? "TabOn" : "TabOff"));
    if (tab.label) tab.label->color = selected ? kWhite : palette::kMist;
}

Text& Badge(Node& parent, std::string name, const Box& box, std::string_view text) {
    Node& disc = Picture(parent, std::move(name), box, "Badge").GetNode();
    // The text shares the disc's node, so the two pulse together, and hiding the node of the
    // answered label hides the whole badge.
    auto& label = disc.Add<Text>();
    label.style = Strong(box.size.y * 0.56F).style;
    label.SetText(text);
    Pulse(disc, 1.12F);
    return label;
}

BarParts Bar(Node& parent, std::string name, const Box& box, Color color) {
    Node& root = Picture(parent, std::move(name), box, "BarBack").GetNode();
    // At 60 high the fill lies 6 inside the back on all sides, and the words are 40.8 in size.
    const float height = root.GetRect().Size().y;
    Image& fill = Picture(root, "fill", at::Fill(height * 0.1F), "BarFill", color);
    return {root, fill, Label(root, "label", at::Fill(height / 3, 0, height / 3, 0), Heading(height * 0.68F))};
}

CounterParts Counter(Node& parent, std::string name, const Box& box, std::string_view icon) {
    Node& root = Picture(parent, std::move(name), box, "Pill").GetNode();
    const float height = root.GetRect().Size().y;
    // At 64 high the icon is 83.2 wide and centred 16 from the left end, so it sticks out by 25.6
    // and ends at 57.6, just where the words begin. It must stay a direct child of the root:
    // `TopButtons::Build` finds the counter as the icon's parent.
    Image& picture = Picture(root, "icon", at::Left(height * 0.25F, 0, height * 1.3F, height * 1.3F), icon);
    return {root, picture,
            Label(root, "label", at::Fill(height * 0.9F, 0, height * 0.35F, 0), Heading(height * 0.58F))};
}

// The parts have fixed sizes, whatever the box says. `rarity` is joined to "Card" to name the
// sprite, so it must be spelt as the sprites are. The window covers -79 to 211 in height and the
// plate -205 to -89, which leaves 10 between them.
CardParts CardFrame(Node& parent, std::string name, const Box& box, std::string_view rarity) {
    Node& root = Group(parent, std::move(name), box);
    Image& face = Picture(root, "face", at::Size(kCardSize.x, kCardSize.y), "Card" + std::string(rarity));
    Node& window = Group(root, "window", at::Center(0, 66, 246, 290));
    window.Add<Mask>();
    return {root, face, window, Group(root, "plate", at::Center(0, -147, 246, 116))};
}

Image& Rays(Node& parent, std::string name, const Box& box, Color color) {
    constexpr float kDegreesPerSecond = -9;
    Image& rays = Picture(parent, std::move(name), box, "FxRays", color);
    Spin(rays.GetNode(), kDegreesPerSecond);
    return rays;
}

void Pulse(Node& node, float scale, float seconds) {
    node.Add<Loops>([scale, seconds](Node& pulsing) {
        // A tween killed in mid-beat leaves its scale behind, and the next one would swing from
        // there. `seconds` is the time for one way, so a full beat takes twice that.
        pulsing.scale = {1, 1};
        return tween::Scale(pulsing, scale, seconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    });
}

void Spin(Node& node, float degreesPerSecond) {
    node.Add<Loops>([degreesPerSecond](Node& spinning) {
        constexpr float kTurn = 360;
        // One whole turn in the direction of the sign, starting from the present angle so that
        // nothing jumps. At -9 degrees a second it goes to 360 less in 40 seconds. The speed must
        // not be 0, as the time is divided by it.
        const float to = spinning.rotation + std::copysign(kTurn, degreesPerSecond);
        return tween::Rotate(spinning, to, kTurn / std::abs(degreesPerSecond))
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever);
    });
}

Image& Backdrop(Node& parent, std::string_view picture) {
    Image& image = Picture(parent, "backdrop", at::Fill(), picture);
    image.fit = Image::Fit::Cover;
    image.GetNode().Add<TapBlocker>();
    return image;
}

Image& Shade(Node& parent, std::string name) {
    Image& image = Solid(parent, std::move(name), at::Fill(), Color::Hex(0x0D0826, 0.78F));
    image.GetNode().Add<TapBlocker>();
    return image;
}

Node& Safe(Node& parent) {
    Node& node = Group(parent, "safe");
    node.Add<SafeArea>();
    return node;
}

DialogParts Dialog(Node& parent, std::string name, const Box& box, std::string_view titleKey, Footer footer) {
    constexpr float kSide = 23;
    constexpr float kFoot = 33;
    constexpr float kFooterHeight = 144;
    constexpr float kTitleRoom = 84;
    constexpr float kMargin = 56;
    Node& frame = Picture(parent, std::move(name), box, "Dialog").GetNode();
    const bool hasFooter = footer == Footer::With;

    Node& band =
        Picture(frame, "footer", at::BottomBand(kFoot + kFooterHeight / 2, kFooterHeight, kSide), "DialogFooter")
            .GetNode();
    band.Add<LayoutGroup>(LayoutGroup::Kind::Row, Vec2(24, 0));
    // The band is made even when it isn't wanted, and only hidden, so that the footer in the
    // answer always refers to a real node.
    band.SetActive(hasFooter);
    // With a footer the content ends 33 + 144 + 16 = 193 above the lower edge, without one 56.
    const float below = hasFooter ? kFoot + kFooterHeight + 16 : kMargin;
    Node& content = Group(frame, "content", at::Fill(kMargin, kTitleRoom, kMargin, below));

    // Two thirds of the dialog, within limits: 1000 gives 660, 500 gives 420 and 1500 gives 900.
    // The box must state a real width.
    const float plateWidth = std::clamp(box.size.x * 0.66F, 420.0F, 900.0F);
    Node& plate = Picture(frame, "titlePlate", at::Top(0, -8, plateWidth, 112), "TitlePlate").GetNode();
    Text& title = CaptionOrLabel(plate, "title", at::Fill(36, 8, 36, 24), Heading(50).Upper(), titleKey);
    return {frame, title, content, band};
}

void FadingPanel(PanelTransitions& panel, float fadeTime) {
    at::Fill().ApplyTo(panel.GetNode());
    // An existing group is used again, so a panel that already has one doesn't get a second.
    panel.panelFade = panel.GetNode().GetOrAdd<CanvasGroup>();
    panel.typeShow = Transition::Fade;
    panel.typeHide = Transition::Fade;
    panel.fadeTime = fadeTime;
}

DialogParts Popup(PanelTransitions& panel, Vec2 size, std::string_view titleKey, Footer footer) {
    constexpr float kPunchTime = 0.3F;
    // Goes first, because it sets both transitions to a fade, which the next lines replace.
    FadingPanel(panel, kPunchTime);
    panel.typeShow = Transition::Punch;
    panel.typeHide = Transition::Punch;
    Node& root = panel.GetNode();
    root.sortingOrder = layer::kPopup;
    // The shade has a group of its own, so it can fade while the frame does the punch.
    panel.backgroundFadeForPunch = Shade(root).GetNode().Add<CanvasGroup>();
    const DialogParts dialog = Dialog(root, "panelPunch", at::Center(0, -16, size.x, size.y), titleKey, footer);
    panel.panelPunch = dialog.frame;
    return dialog;
}

float GoldBarShift(const Node& screen) {
    // The counters give up no more than this much of their length.
    constexpr float kMostShift = 200;
    // The width of the interface's reference, which every screen has at least.
    constexpr float kUsualWidth = 1920;
    const Screen& device = Screen::Get();
    const float width = screen.GetRect().Size().x;
    // The safe area is in the device's pixels, so it is brought to the interface's units first.
    const float notch = device.SafeArea().min.x * width / device.Size().x;
    // Space beyond the usual 1920 takes up the notch first. With a notch of 100, a screen 2000
    // wide has 40 to spare on each side and shifts by 60, while one 2400 wide doesn't shift. At
    // the limit of 200 the three counters, 870 wide together, still keep 670.
    return std::clamp(notch - (width - kUsualWidth) / 2, 0.0F, kMostShift);
}

// May be called again to name other counters: the component is used again, with the width it first
// measured, instead of a second one fitting the same node.
void KeepShortOfCounters(Node& node, Counters counters) {
    auto* room = node.Get<ShortOfCounters>();
    if (room == nullptr) room = &node.Add<ShortOfCounters>();
    room->counters = counters;
}

ScreenParts FullScreen(PanelTransitions& panel, std::string_view titleKey, std::string_view backdrop) {
    FadingPanel(panel);
    Node& root = panel.GetNode();
    Backdrop(root, backdrop);
    Node& content = Group(Safe(root), "content", at::Fill(0, kTopBarHeight, 0, 0));
    Picture(root, "topBar", at::TopBand(-kTopBarHeight / 2, kTopBarHeight), "TopBar");
    // A second safe area, added after the bar, for the title and the close button; the first one
    // holds the content and comes before it. The bar itself hangs on the root, so it runs the full
    // width, under the notch too.
    Node& safe = Safe(root);
    Text& title = CaptionOrLabel(safe, "title", at::TopLeft(240, -54, 400, 76), Heading(60).Upper().Left(), titleKey);
    KeepShortOfCounters(title.GetNode(), Counters::GoldBar);
    // A long word between the notch and the counters of a tablet: "Potenciadores", "Récompenses".
    title.style.leastShrink = 0.4F;
    PushButton& close = CloseButton(safe, at::TopRight(-80, -58, 92, 96));
    close.OnClick(&panel, [&panel] { panel.Hide(); });
    return {safe, content, title, close};
}

}  // namespace kolbrix::kit
