/*
 * Checks the easing curves against known values, then follows tweens on scene nodes while RunFor
 * lets time pass. Starting a tween returns an object whose chained calls set its easing, delay,
 * loops, group or clock; after that the engine's frames move the node, and the tests read its
 * position.
 */
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using TweenTest = EngineTest;

TEST(EaseTest, CurvesHaveTheirTextbookValuesAndMeetTheirEnds) {
    const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5F, 0.75F},      {Ease::OutCubic, 0.5F, 0.875F},
                                                    {Ease::InOutSine, 0.25F, 0.1464F}, {Ease::InBack, 0.5F, -0.0877F},
                                                    {Ease::OutBack, 0.5F, 1.0877F},    {Ease::InExpo, 0.5F, 0.03125F},
                                                    {Ease::OutBounce, 0.5F, 0.7656F},  {Ease::InSine, 0.5F, 0.2929F}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << NameOf(ease);
    // Goes through the enum itself, so a new curve is covered without a change here. Points just
    // inside the ends show that a curve really approaches 0 and 1.
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(entry.value), 1e-4F), 0, 0.01) << entry.name;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(entry.value), 1 - 1e-4F), 1, 0.01) << entry.name;
    }
}

TEST_F(TweenTest, ItStartsFromWhereTheValueIsAfterTheDelayAndAYoyoComesBack) {
    Node& node = scene->AddChild("node");
    int completed = 0;
    tween::MoveX(node, 30, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, Loop::Yoyo).OnComplete(&node, [&] {
        ++completed;
    });
    RunFor(0.5);
    // Moved during the delay, so the tween must start from 10. It is at 20 halfway, at 30 after
    // its second, then back through 20 to 10, and it completes once, after both loops.
    node.position.x = 10;
    for (const auto& [seconds, x] : {std::pair(1.0, 20.0F), {0.5, 30.0F}, {0.5, 20.0F}}) {
        RunFor(seconds);
        EXPECT_NEAR(node.position.x, x, 0.01);
    }
    EXPECT_EQ(completed, 0);
    RunFor(0.5);
    EXPECT_EQ(node.position.x, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillingLeavesTheValueAndAPauseHoldsOnlyGameTime) {
    Node& node = scene->AddChild("node");
    tween::MoveX(node, 10, 1).SetEase(Ease::Linear).SetId("group").OnComplete(&node, [] { FAIL(); });
    tween::MoveY(node, 10, 1).UseRealTime();
    RunFor(0.5);
    Time::SetScale(0);
    // The pause holds x at 5, while y runs on real time and finishes.
    RunFor(1);
    tween::KillAll("group");
    Time::SetScale(1);
    // With time running again, a tween that had survived the kill would carry x on to 10 and reach
    // FAIL.
    RunFor(1);
    EXPECT_NEAR(node.position.x, 5, 0.01);
    EXPECT_EQ(node.position.y, 10);
}

TEST_F(TweenTest, WorldMovesSeeThroughAnchorsAndTheParentsTransform) {
    Node& parent = scene->AddChild("parent");
    parent.size = {200, 100};
    parent.scale = {2, -2};
    parent.rotation = 30;
    Node& child = parent.AddChild("child");
    // Anchored at the far side and stretched over the full height, the child does not measure its
    // position from the parent's origin, so the world target has to be taken back through the
    // anchors as well as the mirrored, turned and scaled parent.
    child.anchorMin = {1, 0};
    child.anchorMax = {1, 1};
    tween::MoveWorld(child, {7, -3}, 0.2F);
    RunFor(0.3);
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec2(7, -3)), 1e-3);
}

}  // namespace
}  // namespace kolbrix
