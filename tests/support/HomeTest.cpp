#include "support/HomeTest.h"

namespace kolbrix {

void HomeTest::LaunchHome(const Action& adjust) {
    Launch();
    EnterHome(*game, adjust, withPopUps);
}

}  // namespace kolbrix
