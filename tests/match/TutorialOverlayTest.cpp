/*
 * Points the tutorial hand twice in different directions and checks that the second call replaces
 * the first pulse, restores the icon's size and turns the hand, and that a reset hides it.
 */
#include "match/tutorial/PanelTutorial.h"
#include "support/HomeTest.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

class TutorialOverlayTest : public HomeTest {
protected:
    static PanelTutorial& Overlay() { return *MenuDirector::instance->panelTutorial; }
};

TEST_F(TutorialOverlayTest, APointedHandPulsesOnceAndFacesTheWayAskedEachTime) {
    LaunchHome();
    Overlay().ActivateHand({0, 0}, /*mirror=*/true);
    // Keeps a handle to the first pulse, since the overlay's own field holds the new one after the
    // second call.
    const Tween first = Overlay().handTweener;
    Wait(0.6);
    EXPECT_GT(Overlay().handIcon->scale.x, 1);
    EXPECT_EQ(Overlay().hand->scale.x, -1);

    Overlay().ActivateHand({0, 0}, /*mirror=*/false);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(Overlay().handTweener.IsActive());
    EXPECT_EQ(Overlay().handIcon->scale, Vec2(1, 1));
    EXPECT_EQ(Overlay().hand->scale.x, 1);

    Overlay().ResetHelpers();
    EXPECT_FALSE(Overlay().hand->IsActive());
}

}  // namespace
}  // namespace kolbrix
