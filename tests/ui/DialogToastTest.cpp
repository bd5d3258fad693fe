#include <fmt/format.h>

#include "support/ShopTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

/// A refusal's toast beside the dialog that it speaks of, at every shape and in every language.
class DialogToastTest : public ShopTest {
protected:
    void LaunchAt(std::pair<int, int> shape, const char* locale) {
        options.engine.width = shape.first;
        options.engine.height = shape.second;
        options.engine.notch = 80;
        options.engine.locale = locale;
        StartAfresh();
        LaunchHome([] { Profile().SetGems(0); });
    }

    static constexpr std::pair<int, int> kShapes[] = {{1024, 768}, {1280, 720}, {2520, 1080}};
    static constexpr const char* kLocales[] = {"en-US", "es-ES", "fr-FR", "pt-PT"};
};

TEST_F(DialogToastTest, StandsClearOfTheNameDialogsTitleCloseButtonAndField) {
    for (const auto& shape : kShapes) {
        for (const char* locale : kLocales) {
            LaunchAt(shape, locale);
            MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
            Wait(0.5);
            Tap("editNameButton");
            Wait(0.5);
            game->Type("-x");
            Tap("saveButton");
            Wait(0.2);
            const std::string where = fmt::format("{}x{} {}", shape.first, shape.second, locale);
            EXPECT_TRUE(IsToastClearOfDialog("PanelEditName", {"content/playerName", "footer/saveButton"})) << where;
            Shot(fmt::format("name-toast-{}x{}-{}", shape.first, shape.second, locale));
        }
    }
}

TEST_F(DialogToastTest, StandsClearOfThePowerUpDialogsStepper) {
    for (const auto& shape : kShapes) {
        for (const char* locale : kLocales) {
            LaunchAt(shape, locale);
            OpenShop("PowerUps");
            Tap("itemPowerUpList/buyButton");
            Wait(0.5);
            Tap("BuyPowerUpPanel/buyButton");
            Wait(0.2);
            const std::string where = fmt::format("{}x{} {}", shape.first, shape.second, locale);
            EXPECT_TRUE(IsToastClearOfDialog("BuyPowerUpPanel", {"content/stepper", "footer/buyButton"})) << where;
        }
    }
}

}  // namespace
}  // namespace kolbrix
