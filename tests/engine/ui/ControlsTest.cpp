/*
 * Drives the UI controls through fed input rather than direct calls, then checks positions, values
 * and recorded callbacks. The fixture turns canvas points into screen touches, and its helpers run
 * one frame after each event, so the number of moves in a drag also sets its speed. Callbacks
 * write into two shared vectors, which tests compare in order to prove both what fired and what
 * stayed silent. Longer runs of frames let coasting, springs and snapping settle before a check.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PageView.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using Axis = ScrollView::Axis;

/// Fingers are placed in the canvas's units, from its centre.
class ControlsTest : public EngineTest {
protected:
    ControlsTest() : canvas(scene->AddChild("Canvas").Add<Canvas>()), root(canvas.GetNode()) {
        Service<PointerRouter>();
    }

    Vec2 OnScreen(Vec2 point) const { return canvas.WorldToScreen(root.WorldTransform() * point); }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) {
        Input::Get().Feed(Touch{finger, phase, OnScreen(point)});
        RunFrames(1);
    }
    void Tap(Vec2 point) {
        Finger(TouchPhase::Began, point);
        Finger(TouchPhase::Ended, point);
    }
    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 4) {
        // With the default four frames, a drag from x 100 to -100 touches 50, 0, -50 and -100. The
        // float factor keeps i / frames from being an integer division, which would give 0 until
        // the last step.
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) Finger(TouchPhase::Moved, Lerp(from, to, 1.0F * i / frames));
    }
    void Swipe(Vec2 from, Vec2 to, int frames = 4) {
        Drag(from, to, frames);
        Finger(TouchPhase::Ended, to);
    }
    void Send(Input::Happening happening) {
        Input::Get().Feed(std::move(happening));
        RunFrames(1);
    }
    void Press(const std::string& key) {
        Send(KeyPress{key, true});
        Send(KeyPress{key, false});
    }

    /// A view 400 square on ten buttons 200 square.
    ScrollView& AddList(Node& parent, Axis axis) {
        // Ten buttons of 200 make content 2000 long in a view of 400, which leaves 1600 to scroll;
        // the positions expected by the tests follow from that.
        auto& view = parent.Instantiate<ScrollView>("list", axis);
        view.GetNode().size = {400, 400};
        const auto kind = axis == Axis::Horizontal ? LayoutGroup::Kind::Row : LayoutGroup::Kind::Column;
        view.content->Add<LayoutGroup>(kind).fitContent = true;
        for (int i = 0; i < 10; ++i) {
            Node& item = view.content->AddChild("item");
            item.size = {200, 200};
            item.Add<Button>().onClick.Add(&view, [this, i] { heard.push_back(i); });
        }
        return view;
    }

    // Must stay declared before root, which is initialised from it.
    Canvas& canvas;
    Node& root;
    // Button indexes, page numbers or dropdown choices, in the order their callbacks ran.
    std::vector<int> heard;
    std::vector<std::string> ended;
};

TEST_F(ControlsTest, ADragThatBeginsOnAButtonScrollsWithoutClickingAndCoastsToRest) {
    ScrollView& view = AddList(root, Axis::Horizontal);
    // The view spans -200 to 200, so x = 100 falls on the second button, index 1. The drag below
    // starts on the same button, yet the list at the end holds a single 1.
    Tap({100, 0});
    Drag({100, 0}, {-100, 0});
    EXPECT_NEAR(view.content->position.x, -200, 0.1F);
    Finger(TouchPhase::Began, {0, 0}, 1);
    Finger(TouchPhase::Moved, {0, 300}, 1);
    Finger(TouchPhase::Ended, {300, 300}, 1);
    EXPECT_NEAR(view.content->position.x, -200, 0.1F) << "a second finger neither moves nor frees it";

    Finger(TouchPhase::Ended, {-200, 0});
    RunFor(3);
    const float rest = view.content->position.x;
    EXPECT_LT(rest, -500);
    RunFor(1);
    // Exact equality, since the view has to stop and not merely creep.
    EXPECT_EQ(view.content->position.x, rest);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ControlsTest, TheEndsResistAndSpringBackEvenInAPause) {
    // Frames still run at scale 0, so the spring back cannot depend on scaled time.
    Time::SetScale(0);
    ScrollView& view = AddList(root, Axis::Vertical);
    Drag({0, 100}, {0, -100});
    // The view starts at its top, so pulling down by 200 goes past the end: the content follows,
    // but by less than 120.
    EXPECT_THAT(view.content->position.y, testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
    Finger(TouchPhase::Ended, {0, -100});
    RunFor(2);
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-4F);

    // A vertical view reads 1 at the top and 0 at the bottom. The finger covers only 690 of the
    // 1600, so coasting must bring the rest.
    Swipe({0, -190}, {0, 500}, 2);
    RunFor(3);
    EXPECT_NEAR(view.NormalizedPosition(), 0, 1e-4F);
}

TEST_F(ControlsTest, CodeAndTheWheelMoveAViewWithinItsEnds) {
    ScrollView& view = AddList(root, Axis::Horizontal);
    view.SetNormalizedPosition(0.5F);
    EXPECT_EQ(view.content->position.x, -800) << "before any frame has laid the content out";
    // The target lies below 0 and is held to 0.
    view.ScrollTo(-0.2F, 0.2F);
    RunFor(0.3);
    EXPECT_EQ(view.NormalizedPosition(), 0);

    Send(Wheel{OnScreen({0, 0}), {0, -100}});
    RunFor(1);
    EXPECT_EQ(view.NormalizedPosition(), 1);
    // One button of 200 is left in a view of 400, so nothing remains to scroll.
    for (int i = 0; i < 9; ++i) view.content->Child(i).SetActive(false);
    RunFor(1);
    EXPECT_EQ(view.content->position.x, 0) << "content that shrinks comes back into view";
}

TEST_F(ControlsTest, PagesSnapAndShareTheFingerWithAListInside) {
    auto& pages = root.Instantiate<PageView>("pages");
    pages.GetNode().size = {1000, 600};
    ScrollView& list = AddList(pages.AddPage("first"), Axis::Vertical);
    pages.AddPage("second");
    pages.AddPage("third");
    pages.onPageChanged.Add(&pages, [this](int page) { heard.push_back(page); });

    // Mostly vertical, so the inner list takes the finger and the pages do not move at all,
    // despite the 10 sideways.
    Swipe({0, -100}, {10, 100});
    EXPECT_LT(list.NormalizedPosition(), 1);
    EXPECT_EQ(pages.content->position.x, 0);

    // The same 100 units, a tenth of a page, are swiped twice from above the list. Over 40 frames
    // the page stays; over 2 frames the speed turns it.
    Swipe({0, 0}, {-100, 0}, 40);
    RunFor(1);
    Swipe({0, 0}, {-100, 0}, 2);
    RunFor(1);
    EXPECT_EQ(pages.content->position.x, -1000);
    // Page 9 is held to the last, index 2. At the new width of 800 its offset is -2 * 800 = -1600.
    pages.GoToPage(9);
    pages.GetNode().size.x = 800;
    RunFor(1);
    EXPECT_EQ(pages.content->position.x, -1600);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));

    pages.SetActive(false);
    // No frame runs before the check, so the jump has to be complete as soon as the view is active
    // again.
    pages.GoToPage(0);
    pages.SetActive(true);
    EXPECT_EQ(pages.content->position.x, 0);
}

TEST_F(ControlsTest, TogglesAndSlidersFollowTheFingerWhileTheyAreInteractable) {
    Node& node = root.AddChild("control");
    node.size = {400, 100};
    auto& toggle = node.Add<Toggle>();
    Tap({0, 0});
    // Were the second tap heard, it would switch the toggle off again.
    toggle.interactable = false;
    Tap({0, 0});
    EXPECT_TRUE(toggle.IsOn());

    auto& slider = node.Add<Slider>();
    // The track runs from -200 to 200, so -100 gives 100 / 400 = 0.25. The swipe then leaves the
    // control, which keeps following and stops at 1.
    Tap({-100, 0});
    EXPECT_NEAR(slider.Value(), 0.25F, 1e-3F);
    Swipe({0, 0}, {900, 300});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlsTest, WhatIsShownOfAButtonTakesItsTaps) {
    const auto addButton = [this](const char* name, float x, int heard) -> Node& {
        Node& node = root.AddChild(name);
        node.position = {x, 0};
        node.size = {200, 200};
        // The parameter hides the member of the same name, hence this->.
        node.Add<Button>().onClick.Add(&canvas, [this, heard] { this->heard.push_back(heard); });
        return node;
    };
    const auto addPart = [](Node& parent, const char* name, Vec2 at, Vec2 size) -> Node& {
        Node& part = parent.AddChild(name);
        part.position = at;
        part.size = size;
        return part;
    };
    // The left button covers x -210 to -10 and the right one 10 to 210. Part positions are
    // relative to the right button, so the face is centred on 0 and reaches from -220 to 220.
    addButton("left", -110, 0);
    Node& right = addButton("right", 110, 1);
    // Drawn after the left button, and over all of it: a face far larger than its cell.
    addPart(right, "face", {-110, 0}, {440, 200}).Add<Image>(Sprite::White());
    addPart(right, "badge", {0, 130}, {60, 60}).Add<Image>(Sprite::White());
    addPart(right, "clear", {0, -130}, {60, 60}).Add<Image>(Sprite::White()).color.a = 0;
    addPart(right, "blank", {130, 0}, {60, 60}).Add<Text>();
    Node& window = addPart(right, "window", {0, 0}, {200, 200});
    window.Add<Mask>();
    addPart(window, "cut", {-130, -130}, {60, 60}).Add<Image>(Sprite::White());

    // Canvas point, index of the button that must click, and the message on failure; -1 means no
    // click.
    const std::tuple<Vec2, int, const char*> kTaps[] = {
        {{-110, 0}, 1, "the right one's face, drawn over the left button"},
        {{0, 0}, 1, "the right one's face between the two"},
        {{-215, 0}, 1, "the right one's face beyond the left"},
        {{110, 130}, 1, "a badge beyond the button"},
        {{110, -130}, -1, "a part that shows nothing"},
        {{240, 0}, -1, "an empty text"},
        {{-20, -130}, -1, "a part cut off by a mask"},
    };
    for (const auto& [point, expected, what] : kTaps) {
        heard.clear();
        Tap(point);
        EXPECT_EQ(heard, expected < 0 ? std::vector<int>{} : std::vector<int>{expected}) << what;
    }
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = root.Instantiate<InputField>("field", TextStyle{.horizontal = Align::Start}, Vec2(10, 10));
    field.GetNode().size = {600, 80};
    field.characterLimit = 6;
    field.onEndEdit.Add(&field, [this](const std::string& text) { ended.push_back(text); });

    Send(std::string("unheard"));
    Tap({0, 0});
    // The line break is dropped and the seventh character, s, exceeds the limit. Accented letters
    // count as one each, though they take several bytes in UTF-8.
    Send(std::string("Ñan\ndúes"));
    EXPECT_EQ(field.GetText(), "Ñandúe");
    // Left and Backspace remove the ú, Backspace at the start does nothing, and Delete removes the
    // Ñ, leaving "ande". The tap to the right of the text then puts the caret at its end for the
    // é.
    for (const char* key : {"Left", "Backspace", "Home", "Backspace", "Delete"}) Press(key);
    Tap({250, 0});
    Send(std::string("é"));
    Press("Return");
    Send(std::string("x"));
    // Editing starts again and ends by a tap outside, which reports the unchanged text a second
    // time; the x sent between edits is ignored.
    Tap({0, 0});
    Tap({0, 400});
    EXPECT_THAT(ended, ElementsAre("andeé", "andeé"));

    field.characterLimit = 0;
    field.SetText(std::string(200, 'W'));
    Tap({0, 0});
    // However long the text, the caret has to remain inside the field's rectangle.
    EXPECT_TRUE(field.GetNode().WorldRect().Contains(field.caret->GetNode().WorldPosition()));
    field.EndEdit();
}

TEST_F(ControlsTest, ADropdownReportsAChoiceAndClosesOnATapElsewhere) {
    auto& dropdown = root.AddChild("dropdown").Add<Dropdown>();
    dropdown.GetNode().size = {300, 60};
    dropdown.SetOptions({"a", "b", "c"});
    dropdown.onValueChanged.Add(&dropdown, [this](int index) { heard.push_back(index); });

    Tap({0, 0});
    // Asserted, because the next tap only makes sense on an open list.
    ASSERT_NE(dropdown.List(), nullptr);
    Tap({0, -195});
    EXPECT_EQ(dropdown.List(), nullptr);
    Tap({0, 0});
    Tap({700, 400});
    EXPECT_EQ(dropdown.List(), nullptr);
    // The chosen index 2 no longer exists, so the value falls back to 0 without a report: only the
    // 2 from the tap is heard.
    dropdown.SetOptions({"only"});
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
}  // namespace kolbrix
