/*
 * Calls the wardrobe manager directly, with no taps, to check how buying and claiming move items
 * between its lists.
 */
#include "support/ProfileTest.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using Item = AccesoryManager::AccesoryItem;

using WardrobeTest = ProfileTest;

TEST_F(WardrobeTest, BuyingTheShopEmptySellsEachItemOnceAndNoneOfTheCareers) {
    AccesoryManager& wardrobe = *Profile().accesoryManager;
    EXPECT_EQ(wardrobe.playerAccesories.size(), 27U);
    while (!wardrobe.shopAccesories.empty()) {
        // The offer refills after each purchase and holds six at most: with 8 left in the shop it
        // shows 6, with 4 left it shows 4.
        ASSERT_EQ(Count(wardrobe.currentAccesories), std::min(Count(wardrobe.shopAccesories), 6));
        // A copy, because the purchase changes the list that a reference would point into.
        const Item item = wardrobe.currentAccesories.front();
        ASSERT_FALSE(item.IsIn(wardrobe.playerAccesories) || item.IsIn(wardrobe.careerAccesories));
        wardrobe.PurchaseAccesory(item.itemType, item.index);
        EXPECT_TRUE(wardrobe.playerAccesories.back().isNew);
        EXPECT_EQ(wardrobe.OwnedVariants(item.itemType).back(), item.index);
    }
    EXPECT_THAT(wardrobe.currentAccesories, IsEmpty());
    EXPECT_FALSE((Item{ItemTypes::Hair, 24}.IsIn(wardrobe.playerAccesories)));
}

TEST_F(WardrobeTest, ACareerRewardIsThatOneItemAndIsWearableAtOnce) {
    AccesoryManager& wardrobe = *Profile().accesoryManager;
    // Hat and glasses share index 2, so a claim that went by the index alone would hand out both.
    // The second claim of the hat must not list it twice.
    wardrobe.careerAccesories = {{ItemTypes::Hat, 2}, {ItemTypes::Glasses, 2}};
    wardrobe.PurchaseAccesory(ItemTypes::Hat, 13);
    wardrobe.ClaimCareerAccesory(ItemTypes::Hat, 2);
    wardrobe.ClaimCareerAccesory(ItemTypes::Hat, 2);
    EXPECT_THAT(wardrobe.hats, ElementsAre(2));
    EXPECT_THAT(wardrobe.glasses, IsEmpty());
}

}  // namespace
}  // namespace kolbrix
