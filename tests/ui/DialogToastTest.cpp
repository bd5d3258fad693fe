/*
 * Raises toasts while a dialog is open and checks that they leave the dialog's own parts
 * uncovered. Each test relaunches the game through LaunchAt for the 12 pairings of 3 screen shapes
 * and 4 locales, opens its dialog by taps and then asks the base fixture whether the toast is
 * clear of the named parts. The shape and locale go into the failure messages, since the loops put
 * all pairings into one test.
 */
#include <fmt/format.h>

#include "engine/text/Localization.h"
#include "support/ShopTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"

namespace kolbrix {
namespace {

/// A refusal's toast beside the dialog that it speaks of, at every shape and in every language.
class DialogToastTest : public ShopTest {
protected:
    // The options are filled in before the launch that uses them. The profile starts with 0 gems,
    // so a purchase priced in gems cannot go through.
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
            // The toast is measured 0.2 s after the refused save, while it and the dialog are both
            // on the screen.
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

/// The message box of a failed purchase comes with a toast that says the same in short: the toast lies over the box,
/// as over everything else of the game's, and beside its words through all of its time on the screen.
TEST_F(DialogToastTest, StandsOverTheMessageBoxOfAFailedPurchaseBesideItsWords) {
    for (const auto& shape : kShapes) {
        for (const char* locale : kLocales) {
            LaunchAt(shape, locale);
            OpenShop("Gems");
            // Set before the buy tap, so that the store's sheet ends in a failure rather than a
            // sale.
            Store().paying.outcome = Conduct::Fails;
            Tap("itemGemList/buyButton");
            Tap("StoreSheet/buy");
            const std::string where = fmt::format("{}x{} {}", shape.first, shape.second, locale);
            // A failed ASSERT leaves the whole test, so a box that does not appear also ends the
            // shapes and locales still to come.
            ASSERT_TRUE(WaitFor("PanelCustomMessage/okButton", 1)) << where;
            ASSERT_EQ(Toast(), Tr("Label_PurchaseFail")) << where;
            Shot(fmt::format("failed-purchase-{}x{}-{}", shape.first, shape.second, locale));
            for (int frame = 0; IsShown("notificationText"); ++frame) {
                std::vector<std::string> covered;
                for (const char* part : {"titlePlate", "content/message", "footer/okButton"}) {
                    if (!IsToastClearOf(std::string("PanelCustomMessage/panel/dialog/") + part))
                        covered.push_back(part);
                }
                EXPECT_THAT(covered, testing::IsEmpty()) << where << ", frame " << frame;
                // One covered frame is enough: stopping here gives a single failure for this shape
                // and locale instead of one for each frame left.
                if (!covered.empty()) break;
                Wait(Driver::kFrame);
            }
        }
    }
}

}  // namespace
}  // namespace kolbrix
