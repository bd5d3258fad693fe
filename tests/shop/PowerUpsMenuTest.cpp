/*
 * Plays the power-up menu by tapping and checks which ids the profile then lists, in slot order.
 * Open launches the game anew and goes from home to the menu, so a second Open in one test shows
 * what was saved. TapPowerUp looks the card up by id and taps it in the row where it is active.
 */
#include "engine/text/Localization.h"
#include "shop/powerups/PanelPowerUps.h"
#include "support/ShopTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;

class PowerUpsMenuTest : public ShopTest {
protected:
    void Open(const Action& adjust = {}) {
        LaunchHome(adjust);
        Tap("powerUpsButton");
        Wait(1);
    }

    void TapPowerUp(int id) {
        const auto& menu = *PanelPowerUps::instance;
        const bool equipped = menu.selectedPowerUps.at(id)->IsActive();
        const auto& row = equipped ? menu.selectedPowerUps : menu.notSelectedPowerUps;
        // Tap counts tappable nodes, not ids, so the active cards ahead of this one give its
        // index. If 3 and 4 are the active ones in the lower row, id 4 has one before it and gets
        // index 1.
        const auto before =
            std::count_if(row.begin(), row.begin() + id, [](const auto& other) { return other->IsActive(); });
        Tap(equipped ? "selectedPowerUps/button" : "notSelectedPowerUps/button", static_cast<int>(before));
        Wait(0.6);
    }
};

TEST_F(PowerUpsMenuTest, ASwapKeepsTheSlotAndIsSaved) {
    Open();
    Shot("power-ups");
    TapPowerUp(0);
    TapPowerUp(1);
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(0, 1, 2)) << "both are equipped";

    Tap("notSelectedPowerUps/buttonInfo");
    TapPowerUp(0);
    Shot("power-ups-picked");
    TapPowerUp(4);
    Open();
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(4, 1, 2));
    // Now the newcomer is tapped first: 0 takes the third slot, where 2 was, so the order of the
    // two taps does not matter.
    TapPowerUp(0);
    TapPowerUp(2);
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(4, 1, 0));
}

TEST_F(PowerUpsMenuTest, NothingIsEquippedTwiceOrBeyondTheSlots) {
    Open([] {
        // Three are equipped, so a fourth slot leaves one free. The stock matters too: without it
        // a tap on 3 would leave for the shop, as the last test shows.
        Profile().powerUpsSlots = 4;
        for (CardPowerUp& stock : Profile().cardsManager->listPowerUpsCards) stock.amount = 2;
    });
    TapPowerUp(0);
    Tap("backPowerUps/button");
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(0, 1, 2));

    // The pick of 4 must survive the refusal by the locked slot, since the next tap on the free
    // slot equips it.
    TapPowerUp(4);
    Tap("backPowerUps/button", 1);
    Wait(0.5);
    EXPECT_EQ(Toast(), Tr("Label_SlotLocked"));
    Tap("backPowerUps/button");
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(0, 1, 2, 4)) << "a locked slot keeps the pick";

    // As by a tap on the rim of a slot that is taken.
    TapPowerUp(3);
    PanelPowerUps::instance->EquipSelectedPowerUp();
    EXPECT_THAT(Profile().selectedPowerUps, ElementsAre(0, 1, 2, 4));
}

TEST_F(PowerUpsMenuTest, OneWithoutStockLeadsToItsPageOfTheShop) {
    Open();
    TapPowerUp(3);
    Wait(1);
    EXPECT_TRUE(CanTap("itemPowerUpList/buyButton"));
    EXPECT_FALSE(IsShown("PanelPowerUps"));
}

}  // namespace
}  // namespace kolbrix
