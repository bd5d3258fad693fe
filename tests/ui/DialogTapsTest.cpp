// While a dialog or a sheet is up, a finger reaches nothing but it: its shade takes every tap around it.
#include <functional>

#include "engine/text/Localization.h"
#include "progression/events/EventManager.h"
#include "support/ShopTest.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/rewards/PanelPurchaseResources.h"

namespace kolbrix {
namespace {

// The openers are lambdas outside the class and cannot reach protected members, so the ones they
// need are made public here.
class DialogTapsTest : public ShopTest {
public:
    // For the table's openers.
    using GameTest::options;
    using GameTest::Tap;
    using GameTest::WaitFor;
    using HomeTest::LaunchHome;
    using ShopTest::OpenShop;
    using ShopTest::UseUpVideoChests;

protected:
    /// The paths of the tappable nodes that lie outside every node named `dialog`.
    std::vector<std::string> TappableOutside(const std::string& dialog) {
        // Nodes are matched by path. If the dialog is not up, nothing counts as inside and every
        // tappable node is returned, so callers check first that it is shown.
        std::vector<std::string> inside;
        for (const Driver::UiNode& node : game->FindAll(dialog)) inside.push_back(node.path);
        std::vector<std::string> outside;
        for (const Driver::UiNode& node : game->Ui()) {
            if (node.tappable && std::ranges::find(inside, node.path) == inside.end()) outside.push_back(node.path);
        }
        return outside;
    }
};

// One row of the table. The name ends up in the test's name and in the screenshot's file name, so
// it must be unique and hold only letters, digits and underscores.
struct Dialog {
    const char* name;
    /// The node whose subtree is the dialog, as the driver names it.
    const char* root;
    // Launches the home screen itself and ends with the dialog on its way up; the test does the
    // waiting.
    std::function<void(DialogTapsTest&)> open;
};

// GoogleTest finds this by the type's namespace and prints the name; without it, a failing
// parameter would be shown as raw bytes.
void PrintTo(const Dialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

// Takes only the parameter interface, because the fixture already derives from GoogleTest's `Test`
// and `TestWithParam` would bring in a second one.
class EachDialog : public DialogTapsTest, public testing::WithParamInterface<Dialog> {};

TEST_P(EachDialog, TakesEveryTapAroundIt) {
    GetParam().open(*this);
    Wait(1);
    // Stops here if the opener failed, since otherwise the whole screen would be listed as
    // tappable outside the dialog.
    ASSERT_TRUE(IsShown(GetParam().root));
    Shot(std::string("dialog-taps-") + GetParam().name);
    EXPECT_THAT(TappableOutside(GetParam().root), testing::IsEmpty());
}

// Each opened as a player would, but for the gold dialog, which no screen opens yet.
const Dialog kDialogs[] = {
    {"Tickets", "panelBuyTickets",
     [](DialogTapsTest& test) {
         // With a rival already selected the intro leads straight to the match page, and with no
         // tickets left its play button asks to buy some instead of starting a match.
         test.LaunchHome([] {
             Profile().eventManager->selectedRival = 0;
             Profile().eventManager->tickets = 0;
         });
         test.Tap("eventsButton");
         test.Tap("playIntroButton");
         test.Tap("playButton");
     }},
    // The intro page has the events screen's own close button, which lies above the view that holds the dialog.
    {"TicketsFromTheIntro", "panelBuyTickets",
     [](DialogTapsTest& test) {
         // No rival is needed here, since the tickets button is on the intro page itself.
         test.LaunchHome([] { Profile().eventManager->tickets = 0; });
         test.Tap("eventsButton");
         test.Tap("ticketsButtonIntro");
     }},
    {"RivalChoice", "panelSelectRival",
     [](DialogTapsTest& test) {
         // The selected rival skips the list of rivals, so the choice has to be opened again from
         // the match page.
         test.LaunchHome([] { Profile().eventManager->selectedRival = 0; });
         test.Tap("eventsButton");
         test.Tap("playIntroButton");
         test.Tap("rightPlayerButton");
     }},
    {"TeamChoice", "panelConfirmTeam",
     [](DialogTapsTest& test) {
         // The clock is set before the launch, so the events screen does not depend on the day the
         // test is run.
         test.options.engine.wallClock = DateTime(2027, 10, 17, 10);
         test.LaunchHome();
         test.Tap("eventsButton");
         EXPECT_TRUE(test.WaitFor("teamLocalButton"));
         test.Tap("teamLocalButton");
     }},
    {"Chest", "BuyChestPanel",
     [](DialogTapsTest& test) {
         // While a video can still open a chest, the button need not lead to a purchase; with
         // those used up, the card sells for gems and opens the dialog.
         test.LaunchHome(&DialogTapsTest::UseUpVideoChests);
         test.OpenShop("Chests");
         test.Tap("itemChestList/buyButton");
     }},
    {"PowerUp", "BuyPowerUpPanel",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         test.OpenShop("PowerUps");
         test.Tap("itemPowerUpList/buyButton", 1);
     }},
    {"Accessory", "BuyAccesoryPanel",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         test.OpenShop("Accessories");
         test.Tap("itemAccesoryList/buyButton", 1);
     }},
    {"Coins", "BuyCurrencyPanel",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         test.OpenShop("Coins");
         test.Tap("itemCoinList/buyButton", 1);
     }},
    {"Gold", "PanelPurchaseResources",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         MenuCanvas().Instantiate<PanelPurchaseResources>("PanelPurchaseResources").Setup(500, 101, {});
     }},
    {"Name", "PanelEditName",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         // The director belongs to the home screen, so this call has to follow `LaunchHome`.
         MenuDirector::instance->panelMenu->OpenCustomPlayerPanel();
         test.Tap("editNameButton");
     }},
    {"Message", "PanelCustomMessage",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         PanelCustomMessage::ShowMsg(Tr("PurchasePendingText"), Tr("PurchasePendingTitle"), Tr("Button_Accept"));
     }},
    {"StoreSheet", "StoreSheet",
     [](DialogTapsTest& test) {
         test.LaunchHome();
         test.OpenShop("Gems");
         // Gems sell for money, so the tap brings up the store's own sheet. This is the first half
         // of `Pay`; the sheet is left unpaid.
         test.Tap("itemGemList/buyButton");
     }},
};

// Uses the row's name in place of an index, as in "All/EachDialog.TakesEveryTapAroundIt/Tickets",
// so that one dialog can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(All, EachDialog, testing::ValuesIn(kDialogs),
                         [](const testing::TestParamInfo<Dialog>& info) { return info.param.name; });

}  // namespace
}  // namespace kolbrix
