/*
 * Lays out the kit's widgets in one gallery scene and checks their layout, button presses,
 * translated captions, glyph reuse and problem reports. LaunchGallery starts the game and loads
 * the scene, and BuildGallery fills it and keeps a handle to the dialog's confirm button, on which
 * most tests act. Screen options have to be set before LaunchGallery, which is why it is called by
 * the tests and not by a constructor. Clicks on the confirm button are counted in the fixture.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {
namespace {

/// A screen with every widget of the kit on it.
class KitTest : public GameTest {
protected:
    // May be called several times in one test. Each call builds a new gallery and points `confirm`
    // at its button, but `clicks` is not reset.
    void LaunchGallery() {
        Launch();
        auto& scenes = Service<Scenes>();
        scenes.Register("Gallery", {[this](Node& scene) { BuildGallery(scene.AddChild("Canvas")); }});
        scenes.Load("Gallery");
        Wait(0.1);
    }

    void BuildGallery(Node& canvas) {
        canvas.Add<Canvas>();
        const kit::ScreenParts screen = kit::FullScreen(canvas.AddChild("Screen").Add<PanelTransitions>(), {});
        screen.title.SetText("Your cards");
        kit::Counter(screen.safe, "gold", at::Top(100, -56, 280, 64), "IconCoin").label.SetNumber(13330);
        kit::Counter(screen.safe, "gems", at::Top(450, -56, 240, 64), "IconGem").label.SetNumber(277);

        Node& cards = kit::Row(screen.content, "cards", at::Center(300, 220, 1200, 450), 20).GetNode();
        for (const char* rarity : {"Common", "Rare", "Epic", "Legendary"}) {
            const kit::CardParts card = kit::CardFrame(cards, "card", at::Size(280, 450), rarity);
            kit::Picture(card.window, "portrait", at::Fill(), "Coach");
            kit::Label(card.plate, "name", at::TopBand(-34, 36, 8), kit::Strong(30), rarity);
            const kit::BarParts bar = kit::Bar(card.plate, "bar", at::BottomBand(32, 40, 12), palette::kBlue);
            // 0.4 is the 8/20 that the label states; the bar's fill and its text are set
            // separately and have to agree.
            bar.fill.fillAmount = 0.4F;
            bar.label.SetText("8/20");
        }

        Node& buttons = kit::Grid(screen.content, "buttons", at::Center(-630, 240, 600, 420), {16, 8}).GetNode();
        // Goes through the enum's own entries, so a look added to ButtonLook gets a button here
        // without a change to this code.
        for (const EnumEntry& look : EnumEntries<ButtonLook>()) {
            kit::Button(buttons, look.name, at::Size(280, 96), static_cast<ButtonLook>(look.value))
                .label->SetText(look.name);
        }
        Node& others = kit::Row(screen.content, "others", at::Center(-630, -90, 600, 170), 20).GetNode();
        kit::Badge(
            kit::TileButton(others, "tile", at::Size(170, 164), ButtonLook::Neutral, "Label_Yes", "IconShop").GetNode(),
            "badge");
        kit::RoundButton(others, "round", at::Size(128, 128), ButtonLook::Free, "PowerUp00");
        kit::Picture(others, "radial", at::Size(128, 128), "IconClock").fill = Image::Fill::Radial;
        others.Find("radial")->Get<Image>()->fillAmount = 0.7F;
        // One tab selected and one not, so that both states are in the picture.
        kit::SelectTab(kit::Tab(screen.content, "tab", at::Center(-780, -260, 280, 88), "Label_Yes", "IconStar"), true);
        kit::Tab(screen.content, "tab", at::Center(-480, -260, 280, 88), "Label_No");

        const kit::DialogParts dialog = kit::Dialog(screen.content, "dialog", at::Center(300, -260, 1180, 400), {});
        dialog.title.SetText("Unlock Odo Krennick?");
        kit::CloseButton(dialog);
        kit::Picture(dialog.content, "token", at::Left(60, 0, 130, 130), "IconTokenEpic");
        kit::Label(dialog.content, "message", at::Fill(160, 0, 0, 0), kit::Body(36).Left(),
                   "Barrowgate’s captain needs <color=#C2480F>16</color> more tokens to join you. Buy them now, or "
                   "watch a video.");
        kit::Button(dialog.footer, "later", at::Size(340, 108), ButtonLook::Decline, "Button_Cancel", "IconCross");
        kit::Button(dialog.footer, "video", at::Size(340, 108), ButtonLook::Free, {}, "IconVideo").label->SetText("+2");
        confirm = kit::Button(dialog.footer, "confirm", at::Size(340, 108), ButtonLook::Ok, "Label_Yes", "IconGem");
        // The button is also the owner of its listener.
        confirm->OnClick(confirm.Get(), [this] { ++clicks; });
    }

    Handle<PushButton> confirm;
    int clicks = 0;
};

TEST_F(KitTest, EverythingStaysOnScreenAndClearOfTheNotchFromTabletToUltrawide) {
    for (const auto& [width, height, notch] : {std::tuple(1024, 768, 0), {1280, 720, 0}, {1680, 720, 60}}) {
        options.engine.width = width;
        options.engine.height = height;
        options.engine.notch = notch;
        LaunchGallery();
        Shot("kit-" + std::to_string(width));
        // The notch is taken off both sides: a width of 1680 with a notch of 60 leaves 60 to 1620.
        const Rect safe{{notch, 0}, {width - notch, height}};
        const auto nodes = game->FindAll("Screen/safe");
        // A search that found next to nothing would let the loop below pass without checking the
        // gallery.
        ASSERT_GT(nodes.size(), 100);
        for (const Driver::UiNode& node : nodes) {
            // Each rectangle is drawn in by half a unit on every side, so that rounding at the
            // very edge does not count as leaving the screen.
            EXPECT_TRUE(safe.Contains(node.rect.min + 0.5F) && safe.Contains(node.rect.max - 0.5F)) << node.path;
        }
    }
}

TEST_F(KitTest, AButtonClicksOnlyForAFingerThatLeavesOnItWhileItIsAvailable) {
    LaunchGallery();
    std::vector<bool> holds;
    confirm->onHold.Add(confirm.Get(), [&](bool down) { holds.push_back(down); });
    // Kept as a point, because the last tap must land there when the button can no longer be found
    // as tappable.
    const Vec2 middle = game->FindTappable("confirm")->rect.Center();
    game->Tap(middle);
    EXPECT_EQ(clicks, 1);
    // The finger goes down on the button and leaves the screen elsewhere: the hold begins and
    // ends, but no click follows.
    game->Drag(middle, {5, 5});
    game->Finger(1, TouchPhase::Began, middle);
    // The second finger on a button already held must not begin another hold, so the two fingers
    // add a single true.
    game->Finger(2, TouchPhase::Began, middle);
    game->Suspend();
    game->Resume();
    confirm->SetAvailable(false);
    EXPECT_FALSE(CanTap("confirm"));
    game->Tap(middle);
    Wait(0.5);
    EXPECT_EQ(clicks, 1);
    // The pairs are the tap, the drag and the two fingers, whose hold ends without a click as the
    // game is suspended and the button blocked. The tap on the blocked button adds nothing.
    EXPECT_THAT(holds, testing::ElementsAre(true, false, true, false, true, false));
    EXPECT_EQ(confirm->rectTransform->scale, Vec2(1, 1));
}

TEST_F(KitTest, APressedButtonGivesAndComesBackWhateverIsPressedMeanwhile) {
    LaunchGallery();
    const Node& shrinking = *confirm->rectTransform;
    const Vec2 middle = game->FindTappable("confirm")->rect.Center();
    game->Finger(1, TouchPhase::Began, middle);
    Wait(0.2);
    // After 0.2 s the shrinking is complete, so the scale can be compared exactly.
    EXPECT_EQ(shrinking.scale, confirm->pressed);
    // Another press in the middle of the release must not leave this one shrunken.
    game->Finger(1, TouchPhase::Ended, middle);
    // Sent straight after the release, with no wait between, so that the first button is still
    // growing back when the second is pressed.
    game->Finger(2, TouchPhase::Began, game->FindTappable("later")->rect.Center());
    Wait(0.2);
    EXPECT_EQ(shrinking.scale, Vec2(1, 1));
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, CaptionsFollowTheLanguageAndUnknownLanguagesFallBackToEnglish) {
    LaunchGallery();
    // The regional codes find their language, fr-CA French and pt-PT Portuguese, while de has no
    // texts and gets the English ones. The gallery is not rebuilt, so captions already on the
    // screen have to change.
    for (const auto& [code, word] : {std::pair("es", "SÍ"), {"fr-CA", "OUI"}, {"pt-PT", "SIM"}, {"de", "YES"}}) {
        Localization::Get().SetLanguage(code);
        EXPECT_EQ(TextOf("confirm"), word);
    }
}

TEST_F(KitTest, UnchangedTextIsNotDrawnIntoATextureAgain) {
    LaunchGallery();
    const std::string file = dataFolder.Path() + "/shot.png";
    game->Shot(file);
    // The baseline is taken after a first shot, when the gallery's glyphs have been drawn. An
    // equal count after the second shot means that they were reused.
    const long drawn = Service<Fonts>().GlyphsRasterised();
    EXPECT_GT(drawn, 0);
    game->Shot(file);
    EXPECT_EQ(Service<Fonts>().GlyphsRasterised(), drawn);
    // A character that the gallery's own texts do not use, so a new glyph has to be drawn.
    confirm->label->SetText("§");
    game->Shot(file);
    EXPECT_GT(Service<Fonts>().GlyphsRasterised(), drawn);
}

TEST_F(KitTest, WhatIsMissingOrOverflowsIsAProblem) {
    using testing::HasSubstr;
    LaunchGallery();
    confirm->icon->SetSprite("NoSuchPicture");
    // This key accounts for two of the three problems: no language has it, and what stands in its
    // place is too long for the button. ElementsAre also fixes the order of the reports.
    confirm->label->SetKey("A_Key_That_No_Language_Has_And_No_Button_Could_Hold");
    Wait(0.1);
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(HasSubstr("NoSuchPicture"), HasSubstr("missing text"), HasSubstr("overflows")));
}

}  // namespace
}  // namespace kolbrix
