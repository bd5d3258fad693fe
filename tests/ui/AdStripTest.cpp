#include "engine/render/Screen.h"
#include "support/HomeTest.h"

namespace kolbrix {
namespace {

/// The widest phone, with a notch, where the advert strip sits under the middle of every screen.
class AdStripTest : public HomeTest {
protected:
    AdStripTest() {
        options.engine.width = 2520;
        options.engine.height = 1080;
        options.engine.notch = 80;
    }

    Rect Strip() {
        const std::vector<Driver::UiNode> strip = game->FindAll("StandInViews/Banner");
        return strip.empty() ? Rect() : strip.front().rect;
    }

    /// The nodes of `screen` that the strip hides a part of. Backdrops that lie under the whole strip, and art that
    /// runs on past the bottom of the screen, lose nothing that matters.
    std::vector<std::string> HiddenParts(const std::string& screen) {
        EXPECT_TRUE(IsShown(screen)) << screen << " is not open";
        Shot("strip-" + screen + "-" + std::to_string(++shots_));
        const Rect strip = Strip();
        const float bottom = Screen::Get().Size().y;
        std::vector<std::string> hidden;
        for (const Driver::UiNode& node : game->FindAll(screen)) {
            const Rect& rect = node.rect;
            const bool meets = rect.min.x < strip.max.x && rect.max.x > strip.min.x && rect.max.y > strip.min.y;
            const bool liesUnder = rect.Contains(strip.min) && rect.Contains(strip.max);
            if (meets && !liesUnder && rect.max.y <= bottom) hidden.push_back(node.path);
        }
        return hidden;
    }

    int shots_ = 0;
};

TEST_F(AdStripTest, HidesNothingOfAnyScreen) {
    LaunchHome();
    ASSERT_GT(Strip().Size().y, 0) << "the strip is not shown";
    EXPECT_THAT(HiddenParts("PanelMain"), testing::IsEmpty());

    const std::pair<const char*, const char*> kScreens[] = {
        {"shopButton", "PanelShop"},
        {"offersButton", "PanelOffers"},
        {"teamButton", "PanelTeam"},
        {"rewardsButton", "PanelRewards"},
        {"careerButton", "PanelCareer"},
        {"powerUpsButton", "PanelPowerUps"},
        {"customPlayerButton", "PanelCustomPlayer"},
    };
    for (const auto& [button, screen] : kScreens) {
        Tap(button);
        Wait(1.5);
        EXPECT_THAT(HiddenParts(screen), testing::IsEmpty()) << screen;
        LaunchHome();
    }

    Tap("eventsButton");
    Wait(2.4);
    EXPECT_THAT(HiddenParts("PanelEvents"), testing::IsEmpty()) << "the event's introduction";
    Tap("playIntroButton");
    Wait(0.8);
    EXPECT_THAT(HiddenParts("PanelEvents"), testing::IsEmpty()) << "the event's rivals";
    Tap("selectableRivals/button", 0);
    Wait(0.8);
    EXPECT_THAT(HiddenParts("PanelEvents"), testing::IsEmpty()) << "the event's match";
    Tap("playButton");
    Wait(5);
    EXPECT_THAT(HiddenParts("PanelGame"), testing::IsEmpty()) << "a match";
}

}  // namespace
}  // namespace kolbrix
