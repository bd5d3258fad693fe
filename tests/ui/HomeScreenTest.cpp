#include "support/HomeTest.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

TEST_F(HomeTest, ShowsTheFootballerInPlayAndTheWallet) {
    LaunchHome();
    Shot("home");
    EXPECT_EQ(Counter("gold"), 1000);
    GrantReward({Structs::RewardType::Gems, 37}, {0, 0});
    Wait(0.8);
    Shot("burst");
    Wait(3);
    EXPECT_EQ(Counter("gems"), 137);
}

}  // namespace
}  // namespace kolbrix
