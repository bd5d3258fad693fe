// How the ball and the footballers move.
#include "core/EventsManager.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "match/MatchFixture.h"
#include "match/footballers/PlayerBall.h"
#include "match/pitch/Goal.h"
#include "match/pitch/Pitch.h"

namespace kolbrix {
namespace {

// Runs a quiet match and checks how key presses, ball and footballers move, either one fixed
// physics step at a time or at chosen frame rates. The constructor starts the match, so a test
// only has to place the footballers and the ball, give input and let time pass before it reads
// positions and speeds. Placing the ball comes before the press, because the step that follows
// acts on both.
class PitchTest : public MatchFixture {
protected:
    PitchTest() { StartQuietMatch(); }

    /// Exactly one physics step for each frame.
    void Step(int steps = 1) {
        for (int step = 0; step < steps; ++step) game->engine.RunFrame(Time::kFixedStep);
    }

    // Samples the height on physics steps rather than frames, so a slow frame cannot skip the top
    // of the jump. The handler refers to a local variable, so it must not run after this returns.
    // The 1.5 seconds must also cover the landing, which is checked at the end.
    float JumpHeight(double frameSeconds) {
        EventsManager::CastJump(true);
        float highest = 0;
        const Object watcher;
        game->engine.physicsStep.Add(&watcher, [&] { highest = std::max(highest, User().Position().y); });
        for (double time = 0; time < 1.5; time += frameSeconds) game->engine.RunFrame(frameSeconds);
        EXPECT_TRUE(User().isGrounded);
        return highest;
    }
};

TEST_F(PitchTest, APressActsInTheNextStep) {
    Input::Get().Feed(KeyPress{"Right"});
    Step();
    // Asks for nine tenths of one step's run from x = -4, so a press that waited a step longer
    // would fail.
    EXPECT_GT(User().Position().x, -4 + 0.9F * User().currentSpeed * Time::kFixedStep);

    PutBall(User().Position() + Vec2(0.6F, 0.2F));
    Input::Get().Feed(KeyPress{"J"});
    Step();
    EXPECT_GT(Ball().Velocity().x, 4);

    Input::Get().Feed(KeyPress{"Up"});
    Step();
    EXPECT_GT(User().Position().y, 0.08F);
}

TEST_F(PitchTest, TheBallIsSeenToMoveEvenlyAtAnyFrameRate) {
    for (const double frameSeconds : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        PutBall({-2, 3}, {4, 3});
        Step(2);
        // Reads the drawn position, not the physics one, which changes only on fixed steps and
        // would look uneven at other frame rates.
        const auto seenX = [] { return Ball().renderer->GetNode().DrawnTransform().origin.x; };
        for (int frame = 0; frame < 12; ++frame) {
            const float before = seenX();
            game->engine.RunFrame(frameSeconds);
            // At 4 units a second a frame of 1/30 s should move the ball about 0.133. The
            // tolerance is on speed, so it allows only about 0.0003 of drift in a frame of 1/144
            // s.
            EXPECT_NEAR((seenX() - before) / frameSeconds, Ball().Velocity().x, 0.05) << frameSeconds;
        }
    }
}

TEST_F(PitchTest, AJumpIsAsHighAtAnyFrameRateAndStraightFromTheKickOff) {
    Wait(0.5);
    const float height = JumpHeight(1.0 / 30);
    EXPECT_GT(height, 0.6F);
    EXPECT_NEAR(JumpHeight(1.0 / 144), height, 0.02F);

    // Restarts play and jumps with no settling wait, unlike the first jump, so anything left over
    // from the kick-off would show in the height.
    Director().SetupGame(/*firstTime=*/false);
    Step(2);
    Director().ResumeGame(false, false);
    EXPECT_NEAR(JumpHeight(1.0 / 30), height, 0.05F);
}

TEST_F(PitchTest, ASwingStrikesOnlyABallThatArrivesInTime) {
    Wait(0.2);
    // At 5 units a second the near ball covers 1.6 in about 0.32 s and meets the swing. The far
    // one needs about 0.64 s, longer than the 0.6 s waited, and so keeps its leftward speed.
    for (const auto& [distance, struck] : {std::pair(1.6F, true), std::pair(3.2F, false)}) {
        PutBall(User().Position() + Vec2(distance, 0.9F), {-5, 1});
        Press("K");
        Wait(0.6);
        EXPECT_EQ(Ball().Velocity().x > 4, struck) << distance;
        // The swing must be over in both cases, or the next press would fall into the old one.
        EXPECT_FALSE(User().isShooting);
    }
    PutBall(User().Position() + Vec2(0.5F, 1.4F));
    Press("K");
    Film("header", 4, 0.06);
    EXPECT_GT(Ball().Velocity().x, 4);
}

TEST_F(PitchTest, AShotIsNotSpoiledByATouchThatCameBeforeIt) {
    Wait(0.2);
    // Against the ground and the shooter's body at once, and neither has been reported yet.
    const float trunk = 0.27F * User().GetNode().scale.y;
    PutBall(User().Position() + Vec2(trunk + 0.13F, 0.16F));
    EventsManager::CastHighShot(true);
    Step(3);
    // A contact from before the shot, if counted against it, would end the high shot within these
    // steps.
    EXPECT_TRUE(Ball().isHighShot);
    EXPECT_GT(Ball().Velocity().x, 4);
}

TEST_F(PitchTest, AHighShotsPullIsSpreadOverItsFlightAndNeverOverNoSteps) {
    User().highShot = 100;
    const float step = match::Tuning().maxHighShot * Time::kFixedStep;
    // Distances are in steps at top speed: 20.5 steps round up to 21, exactly 20 stay 20, and no
    // distance still gets one step, so the pull is never divided by zero. The counts follow
    // maxHighShot although highShot is 100, so the speed has to be capped.
    for (const auto& [distance, steps] : {std::pair(20.5F * step, 21), std::pair(20 * step, 20), std::pair(0.0F, 1)}) {
        PutBall({0, 2});
        User().DoHighShot({distance, 2});
        EXPECT_EQ(Ball().ticksShot, steps);
        Step(2);
        EXPECT_TRUE(std::isfinite(Ball().Velocity().y));
    }
}

TEST_F(PitchTest, ABallTrappedBetweenBothFootballersSpringsFree) {
    User().PlaceAt({-0.55F, 0});
    Rival().PlaceAt({0.55F, 0});
    PutBall({0, 0.2F});
    Step();
    // From 0.2 to above 2.5 in a single step is far more than a speed of about 4 could give, so
    // the ball has to be moved clear as well as thrown upwards.
    EXPECT_GT(Ball().Position().y, 2.5F);
    EXPECT_GT(Ball().Velocity().y, 4);
    EXPECT_FALSE(User().playerBallShots->canReachBall);
}

TEST_F(PitchTest, ABallOnTheRoofComesBackAndOneSqueezedAgainstAShieldStaysOut) {
    PutBall({5.1F, 3});
    EXPECT_TRUE(game->WaitUntil([] { return Ball().Position().x < pitch::kGoalLine; }, 2));

    match::Scene().goalP2->ActivateWall();
    // The rival stands behind the user, which leaves only the walled goal to stop the ball.
    Rival().PlaceAt({-2, 0});
    User().PlaceAt({3.5F, 0});
    PutBall({4.2F, 0.2F});
    // Right stays held through all twenty kicks, so the user keeps pressing the ball against the
    // wall.
    game->Key("Right", true);
    for (int kick = 0; kick < 20; ++kick) {
        Press("J");
        Wait(0.2);
    }
    EXPECT_EQ(Director().score1(), 0);
}

}  // namespace
}  // namespace kolbrix
