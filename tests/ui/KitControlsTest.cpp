/*
 * Builds a scene with the kit's input controls and operates them as a player would, by taps and
 * typing. The fixture's constructor launches the game, registers the scene and loads it, so the
 * gallery already stands when a test body begins. The test then finds the controls by the names
 * given to them in BuildGallery, which must stay in step with it.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

/// A screen with each of the kit's controls on it.
class KitControlsTest : public GameTest {
protected:
    KitControlsTest() {
        Launch();
        // Registered before it is loaded by the same name; the short wait lets the new scene run
        // some frames before it is touched.
        Service<Scenes>().Register("Gallery", {[this](Node& scene) { BuildGallery(scene.AddChild("Canvas")); }});
        Service<Scenes>().Load("Gallery");
        Wait(0.1);
    }

    void BuildGallery(Node& canvas) {
        canvas.Add<Canvas>();
        kit::Backdrop(canvas);
        Node& paper = kit::Dialog(canvas, "dialog", at::Center(-420, 0, 960, 900), {}, kit::Footer::Without).content;
        kit::TextField(paper, "name", at::TopBand(-60, 96), "Label_Yes");
        kit::TextArea(paper, "feedback", at::TopBand(-230, 200), "Label_NotEnoughGems");
        kit::CheckBox(paper, "terms", at::TopLeft(200, -400, 400, 72), "Button_Accept");
        kit::Switch(paper, "music", at::TopRight(-100, -400, 136, 72));
        kit::SliderBar(paper, "difficulty", at::TopBand(-520, 72, 40));
        kit::DropdownBox(canvas, "players", at::Center(320, 400, 440, 80))
            .SetOptions({"Tavo Brizal", "Odo Krennick", "Ilka Verrow", "Suvi Okarel", "Demba Rukh", "Kazu Merrin"});

        Node& well = kit::Picture(canvas, "well", at::Center(750, 0, 360, 900), "Well").GetNode();
        Node& cards = *kit::ScrollColumn(well, "cards", at::Fill(8), 16).content;
        // Three cards of 450 need at least 1350 in a well 900 high, so the column has something to
        // scroll.
        for (const char* rarity : {"Common", "Rare", "Epic"}) kit::CardFrame(cards, "card", at::Size(280, 450), rarity);

        const Box graph = at::Center(320, -260, 400, 400);
        // Both graphs share one box: the first, with all five distances at 1, shows the full
        // extent against which the second is read.
        kit::Radar(canvas, "full", graph, 5, palette::kWell, palette::kMist).distances.assign(5, 1);
        kit::Radar(canvas, "stats", graph, 5, palette::kGreen).distances = {0.9F, 0.3F, 0.7F, 0.5F, 0.6F};
    }
};

TEST_F(KitControlsTest, EachControlShowsWhatThePlayerDidToIt) {
    Tap("name");
    // Typed text goes to the field tapped last, so each Type follows a Tap.
    game->Type("Ñandú");
    EXPECT_EQ(TextOf("name/text"), "Ñandú");
    Tap("feedback");
    game->Type("More stadiums, please, and a rival who does not always jump at the very last moment.");
    EXPECT_FALSE(IsShown("feedback/placeholder"));
    Shot("controls-typing");

    EXPECT_FALSE(IsShown("terms/mark"));
    Tap("terms");
    EXPECT_TRUE(IsShown("terms/mark"));
    Tap("music");
    Tap("difficulty");
    // A tap lands in the middle of the slider, so the knob must come to rest there, within 1 unit.
    EXPECT_NEAR(game->FindAll("knob").at(0).rect.Center().x, game->FindAll("difficulty").at(0).rect.Center().x, 1);

    Tap("players");
    Shot("controls-choosing");
    // The index counts from 0, so 2 picks the third option given to SetOptions.
    Tap("players/option", 2);
    EXPECT_EQ(TextOf("players/caption"), "Ilka Verrow");
}

}  // namespace
}  // namespace kolbrix
