/*
 * Runs the physics on small scenes and checks bounces, contacts, triggers, scaling and the
 * position drawn between steps. Tests place a ball and scenery with the fixture's helpers, let
 * time pass through RunFor, RunFrames or Step, and then look at the body or at the heard list.
 * Record adds a word and the other side's tag to that list whenever an event fires, so its
 * contents show the order of events as well as their presence; TakeHeard empties it between
 * phases.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kRadius = 0.2F;

class PhysicsTest : public EngineTest {
protected:
    Collider& AddScenery(const std::string& tag, const Rect& box) {
        Node& node = scene->AddChild(tag);
        // Contacts report the tag, and that is what Record writes down, so the name alone would
        // not do.
        node.tag = tag;
        return node.Add<Collider>(Shape::Box(box));
    }
    Collider& AddGround() { return AddScenery("Ground", {{-9, -3}, {9, 0}}); }

    Collider& AddTrigger(const Rect& box) {
        Collider& trigger = AddScenery("Area", box);
        trigger.isTrigger = true;
        Record(trigger.triggerEnter, "enter");
        Record(trigger.triggerStay, "stay");
        Record(trigger.triggerExit, "exit");
        return trigger;
    }

    /// Its collider is on a child, as a footballer's are.
    Body& AddBall(Vec2 position, float gravityScale = 1) {
        Node& node = scene->AddChild("Ball");
        node.tag = "Ball";
        node.position = position;
        node.AddChild("Shape").Add<Collider>(Shape::Circle(kRadius));
        Body& body = node.Add<Body>();
        body.gravityScale = gravityScale;
        return body;
    }
    // Looks among the children because AddBall puts the shape one node below the body.
    static Collider& ColliderOf(const Body& body) { return *body.GetNode().GetInChildren<Collider>(); }

    void Record(Event<const Contact&>& event, const std::string& what) {
        // The word is captured by copy: callers pass literals, and the temporary string made from
        // one is gone before the event fires.
        event.Add(scene.Get(), [this, what](const Contact& contact) { heard.push_back(what + ' ' + contact.tag); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    // A frame exactly one fixed step long, so that an expectation can be tied to a single physics
    // step.
    void Step() { engine->RunFrame(Time::kFixedStep); }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ABallBouncesByItsRestitutionAndBothSidesHearOfIt) {
    Record(AddGround().collisionEnter, "ground met");
    Body& ball = AddBall({0, 1}, 0);
    ColliderOf(ball).restitution = 0.5F;
    Record(ball.collisionEnter, "met");
    Record(ball.collisionExit, "left");
    // Without gravity only the bounce changes the speed: 18 down times 0.5 gives 9 up. The ball's
    // edge has 0.8 to fall, about 0.044 s, so 0.3 s covers both the meeting and the leaving.
    ball.velocity = {0, -18};
    RunFor(0.3);
    EXPECT_NEAR(ball.velocity.y, 9, 0.01);
    EXPECT_THAT(heard, ElementsAre("ground met Ball", "met Ground", "left Ground"));
}

TEST_F(PhysicsTest, FrozenAndHiddenBodiesIgnorePushesAndKeepTheirMass) {
    Body& ball = AddBall({0, 2});
    ball.mass = 0.5F;
    ball.isKinematic = true;
    ball.AddImpulse({3, 0});
    RunFor(0.2);
    EXPECT_EQ(ball.Position(), Vec2(0, 2));

    ball.isKinematic = false;
    ball.SetActive(false);
    ball.AddImpulse({3, 0});
    ball.SetActive(true);
    // The impulse given while the ball was inactive is dropped. This one gives 1 / 0.5 = 2, which
    // also shows that the mass survived being switched off and on.
    ball.AddImpulse({1, 0});
    EXPECT_EQ(ball.velocity, Vec2(2, 0));
    // 25 for one step of 0.02 s on a mass of 0.5 adds 1, taking 2 to 3; a force that lasted all
    // ten steps would add 10.
    ball.AddForce({25, 0});
    RunFor(0.2);
    EXPECT_NEAR(ball.velocity.x, 3, 0.001) << "a force lasts one step";
    EXPECT_LT(ball.Position().y, 2);
}

TEST_F(PhysicsTest, ShapesFollowScaleWithoutLosingTheirContacts) {
    AddGround();
    Body& ball = AddBall({0, kRadius});
    RunFor(0.2);
    Record(ball.collisionEnter, "met");
    Record(ball.collisionExit, "left");
    // Doubles the radius to 0.4 and mirrors the node. The ball is lifted out of the ground it now
    // overlaps, and the contact must go on without a "left" and a second "met".
    ball.GetNode().scale = {-2, 2};
    RunFor(1);
    EXPECT_NEAR(ball.Position().y, 2 * kRadius, 0.02);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PhysicsTest, AWallStopsABallOnlyWhereAndWhileItStands) {
    struct Case {
        const char* name;
        Vec2 scale;
        std::uint16_t mask;
        bool stops;
    };
    Collider& wall = AddScenery("Wall", {{1, -1}, {2, 1}});
    Body& ball = AddBall({0, 0}, 0);
    // Mirrored, the wall spans -2 to -1, behind a ball that moves right from 0; upside down it
    // covers the same box as before. A wall of no height stops nothing. A ball that gets through
    // is near 5 after half a second, while a stopped one has its centre short of 1.
    for (const Case& test : {Case{"plain", {1, 1}, 1, true}, Case{"mirrored away", {-1, 1}, 1, false},
                             Case{"upside down", {1, -1}, 1, true}, Case{"collapsed", {1, 0}, 1, false},
                             Case{"for others", {1, 1}, 2, false}}) {
        wall.GetNode().scale = test.scale;
        wall.mask = test.mask;
        // One ball and one wall serve all the cases, so both place and speed are set afresh.
        ball.SetPosition({0, 0});
        ball.velocity = {10, 0};
        RunFor(0.5);
        EXPECT_EQ(ball.Position().x < 1, test.stops) << test.name;
    }
}

TEST_F(PhysicsTest, ThePictureMovesEvenlyBetweenStepsButNotAcrossAJump) {
    Body& ball = AddBall({0, 0}, 0);
    ball.velocity = {3, 0};
    Node& node = ball.GetNode();
    RunFrames(1);
    for (int frame = 0; frame < 6; ++frame) {
        const float before = ball.DrawnPosition().x;
        RunFrames(1);
        // The drawn ball advances by speed times frame length every time, however many fixed steps
        // a frame happened to hold.
        EXPECT_NEAR(ball.DrawnPosition().x - before, 3 * kFrame, 1e-4);
        EXPECT_NEAR(node.position.x + node.drawOffset.x, ball.DrawnPosition().x, 1e-4);
    }
    // Writing the node's position is a jump, not a movement. Even a frame of no length must notice
    // it and clear the offset, or the picture would slide between the old place and the new. The
    // next step then moves on from there: -4 + 3 * 0.02 = -3.94.
    node.position = {-4, 0};
    engine->RunFrame(0);
    EXPECT_EQ(node.drawOffset, Vec2(0, 0));
    Step();
    EXPECT_NEAR(ball.Position().x, -3.94, 1e-4);
}

TEST_F(PhysicsTest, AFastBallCannotSkipATriggerButAPlacedOneDoes) {
    AddTrigger({{0.49F, -1}, {0.51F, 1}});
    Body& ball = AddBall({0, 0}, 0);
    // At 50 the ball covers 1 in a step of 0.02 s. Its edges stop at 0.2 before and start at 0.8
    // after, so it touches the thin area at neither end of the step; only the path between them
    // does.
    ball.velocity = {50, 0};
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("enter Ball", "exit Ball"));
    ball.velocity = {0, 0};
    // Going back from 1 to 0 passes the area again, but a placed ball has no path to be tested.
    ball.SetPosition({0, 0});
    Step();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(PhysicsTest, TriggersAnswerOnDemandByEdgeOrByCentre) {
    Collider& goal = AddTrigger({{1, -1}, {2, 1}});
    Body& ball = AddBall({0.9F, 0}, 0);
    // Raises "enter" at once, without a step. The step that follows must then count the ball as
    // already inside and say "stay".
    Service<Physics>().RefreshTriggers();
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("enter Ball", "stay Ball"));

    // The ball at 0.9 reaches in only with its edge, which no longer counts, hence the "exit"; at
    // 1.01 its centre is inside.
    goal.needsCentre = true;
    Step();
    ball.SetPosition({1.01F, 0});
    // Answered from the new position before any step has run.
    EXPECT_TRUE(goal.Overlaps(ColliderOf(ball)));
    Step();
    ball.SetActive(false);
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("exit Ball", "enter Ball", "exit Ball"));
}

TEST_F(PhysicsTest, WhatIsDestroyedInAContactHearsNoMoreAndTheSurvivorsHearItLeave) {
    Collider& ground = AddGround();
    AddTrigger({{-1, -1}, {1, 1}});
    Body& ball = AddBall({0, 0.5F});
    Step();
    Record(ground.collisionExit, "ground left");
    Record(ball.collisionEnter, "dead ball met");
    Record(ball.collisionExit, "dead ball left");
    // Destroys the ball from inside its own contact and refreshes the triggers there as well. The
    // ball's two records must stay silent from then on, while the ground and the area, which
    // outlive it, are each told that it left.
    ColliderOf(ball).collisionEnter.Add(scene.Get(), [&](const Contact&) {
        heard.clear();
        ball.DestroyNode();
        Service<Physics>().RefreshTriggers();
    });
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("ground left Ball", "exit Ball"));
}

}  // namespace
}  // namespace kolbrix
