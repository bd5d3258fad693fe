#include <optional>

#include "support/HomeTest.h"

namespace kolbrix {
namespace {

/// A narrow screen with a notch, where the room between a screen's title and the counters along the top is least.
class ScreenTitleTest : public HomeTest {
protected:
    ScreenTitleTest() {
        options.engine.width = 1024;
        options.engine.height = 768;
        options.engine.notch = 80;
    }

    /// What lies straight under the screen's safe area: its own title, not one of its panels' titles.
    std::optional<Rect> Find(const std::string& screen, const std::string& name) {
        for (const Driver::UiNode& node : game->Ui()) {
            if (node.path.ends_with('/' + screen + "/safe/" + name)) return node.rect;
        }
        return std::nullopt;
    }

    void ExpectShortOfTheCounters(const std::string& screen, const std::string& name, const std::string& counter) {
        Shot(screen + "-" + name);
        const std::optional<Rect> title = Find(screen, name);
        const std::vector<Driver::UiNode> coin = game->FindAll(counter + "/iconCoin");
        ASSERT_TRUE(title && !coin.empty()) << screen;
        EXPECT_LT(title->max.x, coin.front().rect.min.x) << screen;
        EXPECT_GE(title->min.x, options.engine.notch) << screen;
    }
};

TEST_F(ScreenTitleTest, StopsShortOfTheFirstCounterAndClearOfTheNotch) {
    LaunchHome();
    ExpectShortOfTheCounters("PanelMain", "wordmark", "gold");
    // The team screen shows the tokens' bar, whose gold reaches further to the left than the other screens' bar.
    const std::tuple<const char*, const char*, const char*> kScreens[] = {
        {"teamButton", "PanelTeam", "tokenBarGold"},
        {"careerButton", "PanelCareer", "gold"},
        {"offersButton", "PanelOffers", "gold"},
        {"rewardsButton", "PanelRewards", "gold"},
    };
    for (const auto& [button, screen, counter] : kScreens) {
        Tap(button);
        Wait(1.5);
        ExpectShortOfTheCounters(screen, "title", counter);
        LaunchHome();
    }
}

}  // namespace
}  // namespace kolbrix
