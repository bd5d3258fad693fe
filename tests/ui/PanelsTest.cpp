/*
 * Tests how panels are shown, hidden and removed, along with the message box, the blocking
 * overlay, toasts, fades and the skin. The fixture loads a bare scene whose Stage node is the
 * parent for what the tests create, and registers the template from which PanelSample is built.
 * Times are checked in frames of the engine's clock, at 30 to the second, so 0.5 s is 15 frames.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/panels/PanelFade.h"
#include "ui/panels/PanelNotifications.h"
#include "ui/panels/PanelTransitions.h"
#include "ui/panels/ShowPanelManager.h"

namespace kolbrix {
namespace {

using Transition = PanelTransitions::TypeTransitions;

// A minimal panel with one button. Its parent is looked up by name, so a scene with a Stage must
// be loaded before the first use of `instance`.
class PanelSample : public LazyPanel<PanelSample> {
public:
    static constexpr const char* kName = "PanelSample";
    static Node& Parent() { return *Service<Scenes>().Root().Find("Stage"); }

    void Build() {
        const kit::DialogParts dialog = kit::Popup(*this, {800, 500}, {});
        kit::Button(dialog.footer, "button", at::Size(300, 100), ButtonLook::Ok);
        // Built hidden, so that a test sees the panel appear only through one of the show calls.
        SetActive(false);
    }
};

class PanelsTest : public GameTest {
protected:
    PanelsTest() {
        Launch();
        Service<Scenes>().Register("Empty", {[](Node& scene) { scene.AddChild("Stage").Add<Canvas>(); }});
        Service<Scenes>().Load("Empty");
        Service<Templates>().Register<PanelSample>(PanelSample::ResourcePath());
    }

    /// Shown, with a `fadeTime` of 0.3 s.
    PanelSample& ShownPanel(Transition kind) {
        // Using `instance` creates the panel if there is none, whereas IsIntantiate only asks.
        // This lets a test call ShownPanel again after the panel was destroyed.
        PanelSample& panel = *PanelSample::instance;
        panel.typeShow = kind;
        panel.typeHide = kind;
        panel.DestroyWhenHide = true;
        panel.Show(0);
        Wait(1);
        return panel;
    }

    /// In frames from now; -1 for never.
    int FramesUntil(const std::function<bool()>& condition) {
        const long start = game->engine.clock.frame;
        // Gives up after 5 s and returns -1. A condition that already holds gives 0.
        return game->WaitUntil(condition, 5) ? static_cast<int>(game->engine.clock.frame - start) : -1;
    }
};

TEST_F(PanelsTest, EachKindOfHideDeactivatesAndDestroysAtItsOwnTime) {
    struct Case {
        Transition kind;
        bool forced;
        float delay;
        int framesToInactive;
        int furtherFramesToGone;
    };
    // A delay of 1 s adds 30 frames to a fade, 42 against 12. Removal comes 0.5 s after the delay:
    // 12 + 3 = 15 frames without one, 42 + 3 = 45 with 1 s, and 45 for None, which deactivates at
    // once. A forced fade does both immediately. The -1 entries leave the panel in place, and the
    // next case shows it again.
    const Case cases[] = {{Transition::Fade, false, 0, 12, 3}, {Transition::Fade, false, 1, 42, 3},
                          {Transition::Fade, true, 0, 0, 0},   {Transition::None, false, 1, 0, 45},
                          {Transition::Punch, true, 1, 5, -1}, {Transition::Scale, false, 0, -1, -1}};
    for (const Case& expected : cases) {
        // The loop variable refers into the array, so the difference is the index of the case that
        // failed.
        SCOPED_TRACE(&expected - cases);
        const Handle<PanelSample> panel = ShownPanel(expected.kind);
        panel->Hide(expected.forced, expected.delay);
        // The handle empties when the panel is destroyed, so it has to be tested before IsActive
        // is called through it.
        EXPECT_EQ(FramesUntil([&] { return !panel || !panel->IsActive(); }), expected.framesToInactive);
        EXPECT_EQ(FramesUntil([] { return !PanelSample::IsIntantiate(); }), expected.furtherFramesToGone);
    }
}

TEST_F(PanelsTest, AClosingPanelIgnoresTapsAndAShowCallsOffItsRemoval) {
    const Handle<PanelSample> panel = ShownPanel(Transition::Fade);
    panel->Hide();
    Wait(0.2);
    EXPECT_FALSE(CanTap("button"));
    panel->Show(0);
    // Well past the moment at which the hide would have removed the panel, had the new show not
    // called it off.
    Wait(2);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(CanTap("button"));
    EXPECT_EQ(panel->panelFade->alpha, 1);
}

TEST_F(PanelsTest, ADelayedShowActivatesLateAndAPunchEndsAtFullSize) {
    PanelSample& panel = *PanelSample::instance;
    // Hide after 2 s, show after 0.5 s. Counted from this call, the checks fall at 0.5 s (active),
    // 0.6 s (swollen), 1.0 s (full size) and 2.3 s (hidden again).
    panel.ShowWithHide(2, 0.5F);
    EXPECT_EQ(FramesUntil([&] { return panel.IsActive(); }), 15);
    Wait(0.1);
    EXPECT_GT(panel.panelPunch->scale.x, 1.03F);
    Wait(0.4);
    EXPECT_EQ(panel.panelPunch->scale, Vec2(1, 1));
    Wait(1.3);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PanelsTest, TheMessageBoxClosesBeforeItsActionSoThatOneMayAskTheNext) {
    std::string answers;
    // The returned callback outlives this call, so it copies `what` and refers only to `answers`,
    // which lives as long as the test.
    const auto note = [&](const char* what) { return [&answers, what] { answers += what; }; };
    const auto askAgain = [&] {
        PanelCustomMessage::ShowMsg("Sure?", "Second", "Yes", "No", note("y"), note("n"), note("x"));
    };
    PanelCustomMessage::ShowMsg("Lost", "Replaced", "OK", note("lost"));
    // Replaces the unanswered box above, whose action must never run: "lost" is absent from the
    // answers at the end.
    PanelCustomMessage::ShowMsg("Hello", "First", "OK", askAgain);
    EXPECT_FALSE(IsShown("closeButton") || IsShown("noButton"));
    // The action opens a new question from inside the tap. If the box closed after its action
    // instead of before, it would close that question too.
    Tap("okButton");
    EXPECT_EQ(TextOf("PanelCustomMessage/message"), "Sure?");
    Shot("message-box");
    Tap("noButton");
    askAgain();
    Tap("closeButton");
    EXPECT_EQ(answers, "nx");
    EXPECT_FALSE(IsShown("PanelCustomMessage/panel"));
}

TEST_F(PanelsTest, TheOverlayBlocksWhatLiesUnderItUntilItIsHidden) {
    ShownPanel(Transition::Punch);
    ShowPanelManager::Show(true);
    EXPECT_FALSE(CanTap("button"));
    ShowPanelManager::Show(false);
    EXPECT_TRUE(CanTap("button"));
}

TEST_F(PanelsTest, ASecondToastReplacesTheFirstAndLastsItsOwnTime) {
    auto& toast = PanelSample::Parent().Instantiate<PanelNotifications>("PanelNotifications");
    toast.ShowNotification("first");
    Wait(1.4);
    toast.ShowNotification("second", -1.5F);
    EXPECT_NEAR(toast.notification->GetNode().WorldPosition().y, -1.5, 1e-4);
    // Now 2.8 s after the first toast and 1.4 s after the second. The 36 frames below add 1.2 s,
    // so a toast lasts 2.6 s; on the first one's time it would already be gone.
    Wait(1.4);
    EXPECT_EQ(TextOf("notification"), "second");
    EXPECT_EQ(toast.notification->alpha, 1);
    EXPECT_EQ(FramesUntil([&] { return !toast.notification->IsActive(); }), 36);
}

TEST_F(PanelsTest, AFadeThroughActsAtBlackAndAgainWhenItHasGone) {
    auto& fade = PanelSample::Parent().Instantiate<PanelFade>("PanelFade");
    std::vector<float> alphas;
    const auto note = [&] { alphas.push_back(fade.panel->color.a); };
    fade.DoFadeOn(0, 0, note);
    // No time has passed, so a fade of zero length has to run its callback within the call.
    EXPECT_EQ(alphas.size(), 1);
    fade.DoFade(0.3F, 0, 0.2F, note, note);
    Wait(1);
    // The first 1 is from DoFadeOn; the 1 and 0 after it are from DoFade, at full black and when
    // it has cleared.
    EXPECT_THAT(alphas, testing::ElementsAre(1, 1, 0));
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(PanelsTest, TheSkinDressesLabelsAndEveryModeOfButton) {
    using UITools::FlexibleUIData;
    Text& label = kit::Label(PanelSample::Parent(), "label", at::Size(600, 100), kit::Body(20), "big WIN today");
    auto& skinned = label.GetNode().Add<UITools::FlexibleUIText>();
    skinned.skinData = &FlexibleUIData::Load();
    skinned.textTypes = FlexibleUIData::TEXT_TYPES::Head;
    skinned.modifier = LetterCase::Title;
    skinned.changeMaxSize = true;
    skinned.OnSkinUI();
    // Title case raises the first letter of each word and leaves the other letters alone, so "WIN"
    // keeps its capitals.
    EXPECT_EQ(label.GetText(), "Big WIN Today");
    EXPECT_TRUE(label.style.size > 20 && label.style.outline > 0 && label.color == kWhite);

    PushButton& button = kit::Button(PanelSample::Parent(), "button", at::Size(300, 100), ButtonLook::Blocked);
    button.skinData = skinned.skinData;
    button.buttonText = skinned;
    for (const auto shape : {FlexibleUIData::BUTTON_TYPES::Rectangle, FlexibleUIData::BUTTON_TYPES::Round}) {
        for (const EnumEntry& mode : EnumEntries<UITools::ButtonMode>()) {
            // A copy of the sprite from the step before, so each mode must look different from the
            // one preceding it, not just from the button's first look.
            const Sprite before = button.image->sprite;
            button.buttonTypes = shape;
            button.buttonMode = static_cast<UITools::ButtonMode>(mode.value);
            button.OnSkinUI();
            EXPECT_NE(button.image->sprite, before) << mode.name;
        }
    }
    // Holds because Round is the last shape in the loop above.
    EXPECT_FALSE(label.IsActive()) << "a round button has no words";
}

}  // namespace
}  // namespace kolbrix
