#include <filesystem>

#include "core/UpdateManager.h"
#include "core/util/SceneHelpers.h"
#include "core/util/extras/EditingSettings.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using SceneHelpersTest = EngineTest;

TEST_F(SceneHelpersTest, APauseStopsTheSpinButNotTheFrameCount) {
    scene->AddChild("hub").Add<UpdateManager>();
    Node& node = scene->AddChild("helpers");
    node.turn = 15;
    node.Add<Rotate>();
    RunFor(2);
    Time::SetScale(0);
    const auto& counter = node.Add<FPSCounter>();
    RunFor(2);
    EXPECT_NEAR(node.turn, 215, 0.01F);
    EXPECT_NEAR(counter.fps, 30, 0.1F);
}

TEST_F(SceneHelpersTest, ScreenshotsAreNumbered) {
    Screen::Get().width = 32;
    Screen::Get().height = 18;
    auto& screenshot = scene->Add<Screenshot>();
    screenshot.Captura();
    screenshot.Captura();
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() + "/Screenshot_01.png"));
}

TEST_F(SceneHelpersTest, TheSortingOrderReachesOnlyChildrenWithAnEffect) {
    Node& plain = scene->AddChild("plain");
    Node& effect = scene->AddChild("effect");
    Node& grandchild = plain.AddChild("grandchild");
    for (Node* node : {&effect, &grandchild}) node->Add<ParticleEffect>(ParticleSettings());
    scene->Add<SortingLayerRender>().SortingOrder = 7;
    RunFrames(1);
    EXPECT_EQ(effect.sortingOrder, 7);
    EXPECT_EQ(scene->sortingOrder + plain.sortingOrder + grandchild.sortingOrder, 0);
}

}  // namespace
}  // namespace kolbrix
