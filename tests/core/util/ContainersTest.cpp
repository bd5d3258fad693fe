/*
 * Checks which items a pool hands out as it grows, shrinks and loses items, and that a lookup in
 * the two-key dictionary adds no entry.
 */
#include "core/util/MultiKeyDictionary.h"
#include "core/util/Pool.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

struct Item : Component, VossbergPool::IPooleableObject {
    // Copies become siblings of the template, so the scene's child count reveals how many exist.
    Item* Generate() override { return &GetNode().Parent()->AddChild("copy").Add<Item>(); }
    void DestroyObject() override { DestroyNode(); }
};

struct PoolTest : EngineTest {
    VossbergPool::Pool<Item> pool{scene->AddChild("template").Add<Item>()};
};

TEST_F(PoolTest, HandsItemsOutInTheOrderOfTheirReleaseAndGrowsOnlyWhenAllowed) {
    EXPECT_EQ(pool.Take(false), nullptr);
    pool.SetSize(1);
    Item* first = pool.Take(false);
    Item* second = pool.Take(true);
    EXPECT_TRUE(pool.Release(second));
    EXPECT_TRUE(pool.Release(first));
    EXPECT_FALSE(pool.Release(first));
    EXPECT_EQ(pool.AvailableObjects(), 2);
    // Second was released before first, so it is handed out first.
    EXPECT_EQ(pool.Take(true), second);
}

TEST_F(PoolTest, ShrinkingSparesItemsInUseAndDestroyedItemsAreNeverHandedOut) {
    pool.SetSize(3);
    const Handle<Item> used = pool.Take(false);
    pool.SetSize(0);
    // The item in use can't be removed, so one remains; with the template that makes two children.
    EXPECT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(scene->ChildCount(), 2);

    pool.Release(used);
    used->DestroyNode();
    EXPECT_EQ(pool.Take(false), nullptr);
}

TEST(MultiKeyDictionaryTest, AskingCreatesNothingButIndexingDoes) {
    MultiKeyDictionary<int, char, float> dictionary;
    EXPECT_FALSE(dictionary.ContainsKey(1, 'a'));
    EXPECT_TRUE(dictionary.empty());
    dictionary[1]['a'] = 2;
    EXPECT_TRUE(dictionary.ContainsKey(1, 'a'));
    // Key 1 exists by now, so this tests the inner key alone.
    EXPECT_FALSE(dictionary.ContainsKey(1, 'b'));
}

}  // namespace
}  // namespace kolbrix
