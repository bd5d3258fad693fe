// The widgets from which every screen is put together. Each adds a child named `name` to `parent`; name it after the
// field that refers to it. For layout files: a screen's behaviour needs only the headers of the widgets it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/Box.h"
#include "ui/kit/Palette.h"
#include "ui/kit/PushButton.h"

namespace kolbrix {
class PanelTransitions;
}

namespace kolbrix::kit {

Node& Group(Node& parent, std::string name, const Box& box = at::Fill());
/// Groups that set their children, given `at::Size`, side by side.
LayoutGroup& Row(Node& parent, std::string name, const Box& box, float gap);
LayoutGroup& Column(Node& parent, std::string name, const Box& box, float gap);
LayoutGroup& Grid(Node& parent, std::string name, const Box& box, Vec2 gap, int columns = 0);

/// `sprite` may be empty, to be set later.
Image& Picture(Node& parent, std::string name, const Box& box, std::string_view sprite = {}, Color color = kWhite);
Image& Solid(Node& parent, std::string name, const Box& box, Color color);

/// Type, to be adjusted by chaining: `kit::Body(34).Left().In(palette::kMist)`.
struct Type {
    TextStyle style;
    Color color;

    Type In(Color ink) const;
    Type Left() const;
    Type Right() const;
    Type Top() const;
    Type Wrapped() const;
    Type Upper() const;
    /// For words from outside, which may not fit.
    Type Loose() const;
};
/// White and heavy, outlined in ink, with a drop.
Type Heading(float size);
/// Heavy without an outline: white, for dark panels.
Type Strong(float size);
/// Running text that wraps: ink, for paper.
Type Body(float size);
/// A caption under or beside a main one on a dark panel: what a card needs, where a thing is won, the club under a
/// name. Pale lilac and heavy, and it shrinks to fit no further than a phone can still read.
Type Note(float size = 32);

/// A text that the screen fills in, or a fixed one that is not translated.
Text& Label(Node& parent, std::string name, const Box& box, const Type& type, std::string_view text = {});
/// The translation of a key, in whatever language is chosen later.
Text& Caption(Node& parent, std::string name, const Box& box, const Type& type, std::string_view key);

/// 72 to 220 high. It always has a `label` and an `icon`, shown side by side; `key` and `icon` may be empty.
PushButton& Button(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view key = {},
                   std::string_view icon = {});
/// An icon alone, on a rounded square or on a disc.
PushButton& IconButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view icon);
PushButton& RoundButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view icon);
/// A large icon above a label, as in the home screen's column.
PushButton& TileButton(Node& parent, std::string name, const Box& box, ButtonLook look, std::string_view key,
                       std::string_view icon);
/// A button that looks like whatever is put under its `content`, on `sprite` if one is given: a card, a list's row.
PushButton& TapArea(Node& parent, std::string name, const Box& box, std::string_view sprite = {});
/// The red cross, with the cancel sound.
PushButton& CloseButton(Node& parent, const Box& box, std::string name = "closeButton");

PushButton& Tab(Node& parent, std::string name, const Box& box, std::string_view key, std::string_view icon = {});
void SelectTab(PushButton& tab, bool selected);

/// The red disc that straddles a corner and bobs. Its `Text` is on the node itself.
Text& Badge(Node& parent, std::string name, const Box& box = at::TopRight(-10, -10, 56, 56),
            std::string_view text = "!");

struct BarParts {
    Node& root;
    /// Set its `fillAmount`.
    Image& fill;
    Text& label;
};
BarParts Bar(Node& parent, std::string name, const Box& box, Color color = palette::kGreen);

struct CounterParts {
    Node& root;
    Image& icon;
    Text& label;
};
/// A capsule with an icon over its left end: an amount of gold, a price, a countdown.
CounterParts Counter(Node& parent, std::string name, const Box& box, std::string_view icon);

struct CardParts {
    Node& root;
    Image& face;
    /// The portrait's window, which clips; and the plate under it, for a name and a bar.
    Node& window;
    Node& plate;
};
inline constexpr Vec2 kCardSize{280, 450};
/// A collectible card of `kCardSize`; scale its root for another size. `rarity` is a rarity's name.
CardParts CardFrame(Node& parent, std::string name, const Box& box, std::string_view rarity);

/// Slowly turning rays of light, for behind a prize.
Image& Rays(Node& parent, std::string name, const Box& box, Color color = kWhite.WithAlpha(0.35F));
/// Makes a node breathe or spin for as long as it is shown.
void Pulse(Node& node, float scale = 1.08F, float seconds = 0.7F);
void Spin(Node& node, float degreesPerSecond);

/// Both cover the parent and stop taps.
Image& Backdrop(Node& parent, std::string_view picture = "Backdrops/Menu");
Image& Shade(Node& parent, std::string name = "shade");
/// Covers the parent but for the notch. Whatever hugs a side of the screen goes in here.
Node& Safe(Node& parent);

struct DialogParts {
    Node& frame;
    Text& title;
    /// The paper between the title and the footer.
    Node& content;
    /// A row for the buttons, `kDialogButton` in size, confirmation rightmost.
    Node& footer;
};
inline constexpr Vec2 kDialogButton{340, 108};
enum class Footer { With, Without };
/// The blue frame with paper and a title plate. `titleKey` may be empty, to be set later.
DialogParts Dialog(Node& parent, std::string name, const Box& box, std::string_view titleKey,
                   Footer footer = Footer::With);
/// The cross on the dialog's corner.
PushButton& CloseButton(const DialogParts& dialog, std::string name = "closeButton");

/// Makes `panel` a dialog over a shade, which punches in and out.
DialogParts Popup(PanelTransitions& panel, Vec2 size, std::string_view titleKey, Footer footer = Footer::With);

struct ScreenParts {
    /// All of the screen clear of the notch, and its part below the top bar.
    Node& safe;
    Node& content;
    Text& title;
    /// Calls the panel's `Hide()`.
    PushButton& closeButton;
};
inline constexpr float kTopBarHeight = 116;
/// Where the first counter along the top begins, icon included, from the middle of the screen, less a gap: of the bar
/// of gold, gems and cups, and of the bar of gold and tokens, which reaches further.
inline constexpr float kGoldBarFromMiddle = -520;
inline constexpr float kTokenBarFromMiddle = -552;
/// Which of them runs along the top of a screen, if either.
enum class Counters { GoldBar, TokenBar, None };
/// How much further right than `kGoldBarFromMiddle` the bar of gold, gems and cups begins on `screen`, a node that
/// covers the whole screen. A notch on a tablet takes from the title at the top left room that a wide screen has to
/// spare; the bar gives it back, as far as its counters can narrow.
float GoldBarShift(const Node& screen);
/// Fits a text at the top left of the safe area, anchored there, to the room short of the counters, narrower beside a
/// notch and wider on a wide screen, or shrinks a picture there to end short of them: a screen's title, the home
/// screen's wordmark.
void KeepShortOfCounters(Node& node, Counters counters);
/// Makes `panel` a whole screen that fades in and out: a backdrop, the title at the top left and the cross at the top
/// right. The 1100 units between them are left to the menu's counters.
ScreenParts FullScreen(PanelTransitions& panel, std::string_view titleKey,
                       std::string_view backdrop = "Backdrops/Menu");
/// Only the covering and the fade, for a screen that draws all of itself.
void FadingPanel(PanelTransitions& panel, float fadeTime = 0.2F);

}  // namespace kolbrix::kit
