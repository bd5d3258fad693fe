#include "driver/ScriptedPlayer.h"
#include "match/MatchFixture.h"

namespace kolbrix {
namespace {

using WholeMatchTest = MatchFixture;

TEST_F(WholeMatchTest, PlaysFromThePlayButtonToTheResult) {
    LaunchHome();
    Tap("buttonMatch");
    ASSERT_TRUE(WaitForState(State::PLAYING, 20));
    ScriptedPlayer player(1);
    for (int frame = 0; Director().gameState != State::FINISH; ++frame) {
        ASSERT_LT(frame, 3000);
        player.Think();
        Wait(Driver::kFrame);
        if (frame % 40 == 0 && frame < 480) Shot("play-" + std::to_string(1000 + frame));
    }
    EXPECT_GT(Director().score1() + Director().score2(), 0);
    EXPECT_TRUE(WaitFor("PanelGameover"));
}

}  // namespace
}  // namespace kolbrix
