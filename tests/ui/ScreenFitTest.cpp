/*
 * Checks the layout and touch helpers at chosen screen sizes, without going through the home
 * screen. LaunchAt sets the size and notch before it launches and then adds a new root node, under
 * which a test builds its own content. The components react as frames pass, so checks on what
 * changes over time come after a short wait.
 */
#include "core/DeviceManager.h"
#include "core/TouchManager.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"
#include "ui/layout/LayoutHelpers.h"
#include "ui/layout/UseVideoAsImage.h"

namespace kolbrix {
namespace {

class ScreenFitTest : public GameTest {
protected:
    void LaunchAt(int width, int height, int notch = 0) {
        options.engine.width = width;
        options.engine.height = height;
        options.engine.notch = notch;
        Launch();
        root = Service<Scenes>().Persistent().AddChild("Test");
    }

    // Replaced by each LaunchAt, so nodes hung under an earlier root do not belong to the new
    // launch.
    Handle<Node> root;
};

TEST_F(ScreenFitTest, TabletsAreTheScreensUpToOnePointSixFive) {
    // With a height of 1000 the width reads as the ratio: 1650 is exactly 1.65 and still a tablet,
    // 1651 is just beyond.
    for (const auto& [width, isTablet] : {std::pair(1333, true), {1650, true}, {1651, false}, {2333, false}}) {
        LaunchAt(width, 1000);
        EXPECT_EQ(DeviceManager::instance->isIpad, isTablet) << width;
    }
}

TEST_F(ScreenFitTest, AContainerClearsTheNotchOnItsSideWithoutTheShiftsAddingUp) {
    using Container = ContainerFixRatio;
    LaunchAt(2000, 1000, 80);
    DeviceManager::instance->notchRight = 20;
    const auto add = [&](Container::AnchorType side, Container::AnchorChange edges) -> Node& {
        Node& node = root->AddChild("container");
        node.anchorMin = {0.25F, 0.25F};
        node.anchorMax = {0.75F, 0.75F};
        node.Add<Container>(side, edges);
        return node;
    };
    const auto edges = [](const Node& node) {
        return std::pair(RoundToInt(node.anchorMin.x * 2000), RoundToInt(node.anchorMax.x * 2000));
    };
    const Node& left = add(Container::AnchorType::Left, Container::AnchorChange::OnlyNearNotch);
    const Node& right = add(Container::AnchorType::Right, Container::AnchorChange::Both);
    const Node& top = add(Container::AnchorType::Top, Container::AnchorChange::Both);
    // The anchors start at 500 and 1500 of 2000. The left container moves its near edge alone by
    // the notch of 80, and the right one moves both edges by 20. Turning the screen swaps the two
    // insets, giving 520 on the left and 420 to 1420 on the right. Shifts that added up would give
    // 600 on the left instead.
    EXPECT_EQ(edges(left), std::pair(580, 1500));
    EXPECT_EQ(edges(right), std::pair(480, 1480));

    Screen::Get().orientation = ScreenOrientation::LandscapeRight;
    Wait(0.6);
    EXPECT_EQ(edges(left), std::pair(520, 1500));
    EXPECT_EQ(edges(right), std::pair(420, 1420));
    EXPECT_EQ(top.anchorMax, Vec2(0.75F));
}

TEST_F(ScreenFitTest, ACoverOverflowsOneWayAndItemsFadeOnlyOnceTheyHaveLeftTheViewport) {
    LaunchAt(1280, 720);
    root->size = {2400, 1080};
    Node& cover = root->AddChild("cover");
    cover.Add<ResizeRectToFit>();
    auto& item = root->AddChild("item").Add<CanvasGroup>();
    item.GetNode().size = {100, 100};
    auto& visibility = root->Add<ScrollVisibility>();
    visibility.visibilityRect = root;
    visibility.SetItems({item});
    // Half the viewport is 1200 and half the item is 50, so at 1250 the item has just left and at
    // 1249 one unit of it is still inside.
    for (const auto& [x, alpha] : {std::pair(1250.0F, 0.0F), {1249.0F, 1.0F}}) {
        item.GetNode().position.x = x;
        Wait(0.1);
        EXPECT_EQ(item.alpha, alpha);
    }
    // The cover keeps 16:9 and fills the width: 2400 * 9 / 16 = 1350, which overflows the height
    // of 1080 by 270.
    EXPECT_EQ(cover.size, Vec2(2400, 1350));
}

TEST_F(ScreenFitTest, AVideosImageIsBlackUntilItIsPrepared) {
    LaunchAt(1280, 720);
    VideoPlayer& video = UseVideoAsImage::Create(*root, "video", at::Fill(), "Spotlight");
    const Image& image = *video.GetNode().Get<Image>();
    Wait(0.5);
    EXPECT_EQ(image.color, kBlack);
    video.Play();
    Wait(0.2);
    EXPECT_TRUE(video.IsPrepared() && video.IsPlaying());
    EXPECT_EQ(image.color, kWhite);
    // Hiding a parent must stop the video as well, not just its picture.
    root->SetActive(false);
    EXPECT_FALSE(video.IsPlaying());
}

TEST_F(ScreenFitTest, OnlyAQuickTouchThatStaysNearIsATapAndEachFingerHasItsOwnRecord) {
    LaunchAt(1280, 720);
    std::vector<int> taps;
    TouchManager::OnBeganTouch.Add(root.Get(), [&](const Touch& began) {
        // The finger's record has to exist by the time the touch is announced, since at() throws
        // for an unknown id.
        TouchManager::touchEvents.at(began.fingerId)->OnShortTouch.Add(root.Get(), [&](const Touch& touch) {
            taps.push_back(touch.fingerId);
        });
    });
    for (int finger = 1; finger <= 4; ++finger) game->Finger(finger, TouchPhase::Began, {200, 200});
    // Finger 1 has moved 99 and still taps, while 100 is too far for finger 2. Finger 3 is
    // cancelled, and finger 4 is held for a second, which is too long.
    game->Finger(1, TouchPhase::Ended, {299, 200});
    game->Finger(2, TouchPhase::Ended, {300, 200});
    game->Finger(3, TouchPhase::Canceled, {200, 200});
    Wait(1);
    game->LiftFinger(4);
    // Down and up between two frames, as a quick mouse click is.
    Input::Get().Feed(Touch{5, TouchPhase::Began});
    Input::Get().Feed(Touch{5, TouchPhase::Ended});
    Wait(0.1);
    EXPECT_THAT(taps, testing::ElementsAre(1, 5));
    EXPECT_TRUE(TouchManager::touchEvents.empty());
}

}  // namespace
}  // namespace kolbrix
