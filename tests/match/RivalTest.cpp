/*
 * Checks the rival's decisions: how its difficulty follows the score, how often it shoots high,
 * whether it can win alone and when it spends power-ups. Most tests set the brain's difficulty and
 * timers by hand and call one check directly, so the outcome does not depend on how play happens
 * to run. One test plays a full match against a user who does nothing.
 */
#include <set>

#include "core/EventsManager.h"
#include "match/MatchFixture.h"
#include "match/powerups/PlayerPowerUps.h"
#include "match/powerups/PowerUp.h"
#include "match/rival/IAPowerUps.h"

namespace kolbrix {
namespace {

using RivalTest = MatchFixture;
using enum Structs::PowerUpTypes;

TEST_F(RivalTest, AdaptsToTheScoreWithinABoundAroundTheProfile) {
    StartQuietMatch();
    auto& tuning = GameInfo().gameSettings->iaSettings;
    tuning.difficultyVariation = 0.1F;
    tuning.maxDifficultyVariation = 0.2F;
    struct Case {
        float base;
        // The rival's current difficulty, which may already differ from the profile's base.
        float before;
        // The user's score minus the rival's.
        int lead;
        float after;
    };
    // Each base has a lead at which nothing changes: 1 for 0.2, 0 for 0.4, -1 for 0.6 and -2 for
    // 0.9. A higher lead adds 0.1 and a lower one takes 0.1 off, within 0.2 of the base. So 0.55
    // becomes 0.6 and not 0.65 for base 0.4, and 0.7 stays for base 0.9. The result also keeps
    // between 0.05 and 1.
    const Case cases[] = {
        {0.2F, 0.2F, 0, 0.1F},  {0.2F, 0.2F, 1, 0.2F},  {0.2F, 0.2F, 2, 0.3F},  {0.1F, 0.1F, -1, 0.05F},
        {0.4F, 0.4F, 0, 0.4F},  {0.4F, 0.4F, 1, 0.5F},  {0.4F, 0.55F, 3, 0.6F}, {0.6F, 0.6F, -1, 0.6F},
        {0.6F, 0.6F, 0, 0.7F},  {0.6F, 0.6F, -2, 0.5F}, {0.9F, 0.9F, -2, 0.9F}, {0.9F, 0.95F, -1, 1},
        {0.9F, 0.7F, -3, 0.7F},
    };
    for (const Case& c : cases) {
        Profile().SetDifficultyIA(c.base);
        Brain().difficulty = c.before;
        // Counting from 5 keeps the score positive even for a lead of -3.
        Director().SetScore1(5 + c.lead);
        Director().SetScore2(5);
        Brain().CheckDifficulty();
        EXPECT_NEAR(Brain().difficulty, c.after, 1e-5) << c.base << " " << c.lead;
    }
}

TEST_F(RivalTest, ShootsHighMoreOftenTheBetterItIs) {
    StartQuietMatch();
    int high = 0;
    EventsManager::OnHighShot.Add(&Brain(), [&high](bool) { ++high; });
    for (const auto& [difficulty, share] : {std::pair(0.05F, 1 / 6.0), std::pair(0.25F, 0.25), std::pair(1.0F, 0.5)}) {
        constexpr int kShots = 2000;
        high = 0;
        Brain().difficulty = difficulty;
        PutBall(Rival().Position() + Vec2(-0.5F, 0.3F));
        for (int shot = 0; shot < kShots; ++shot) {
            // Set again before every check, so that each of the 2000 can end in a shot.
            Brain().currentTimeRight = 1;
            Brain().CheckShoots();
        }
        // With 2000 tries a share of 0.5 has a standard deviation of about 0.011, so 0.025 leaves
        // room for chance and still tells the three shares apart.
        EXPECT_NEAR(static_cast<double>(high) / kShots, share, 0.025) << difficulty;
    }
}

TEST_F(RivalTest, FetchesASlowBallAndBeatsAnIdleUser) {
    LaunchHome([] { Profile().SetDifficultyIA(0.6F); });
    KickOff();
    std::set<Structs::PowerUpTypes> kinds;
    for (const auto& powerUp : Rival().playerPowerUps->powerUps) kinds.insert(powerUp->type);
    // The set drops duplicates, so equal counts mean every slot holds a different kind.
    EXPECT_EQ(std::ssize(kinds), Profile().powerUpsSlots);

    ASSERT_TRUE(WaitForState(State::FINISH, 91));
    EXPECT_EQ(Director().gameResult, Structs::GAME_RESULT::WIN_P2);
}

TEST_F(RivalTest, FiresOnePowerUpAtATimeAndWhenEasyOnlyTheGiantBall) {
    LaunchHome();
    Brain().SetEnabled(false);
    GameInfo().gameSettings->iaSettings.minProbPowerUp = 1;
    KickOffEvent({GiantBall, SmallRival, SuperShot});
    PutBall({1, 1}, {3, 0});
    // Checks twice in a row and returns the running total of used power-ups. The second check must
    // add nothing while the first power-up is fresh.
    const auto usedAfterCheck = [](float difficulty) {
        IAPowerUps& strategist = *Brain().iAPowerUps;
        Brain().difficulty = difficulty;
        // Both become 100, so the time that has passed already equals the gap required.
        Brain().currentTimeRight = strategist.timeBetweenPowerUps = 100;
        strategist.usePowerUps = true;
        strategist.CheckPowerUps();
        strategist.CheckPowerUps();
        return std::ranges::count_if(Rival().playerPowerUps->powerUps, [](const auto& each) { return each->isUsed; });
    };
    const float easy = match::RivalTuning().easyIA;
    EXPECT_EQ(usedAfterCheck(easy), 1);
    // The giant ball is spent and the others are not for an easy rival, so the total stays at 1
    // until the difficulty rises.
    EXPECT_EQ(usedAfterCheck(easy), 1);
    EXPECT_EQ(usedAfterCheck(1), 2);
    EXPECT_EQ(usedAfterCheck(1), 3);
}

}  // namespace
}  // namespace kolbrix
