/*
 * Runs small scene helpers inside a test engine and checks what they leave on nodes, in counters
 * or in the data folder. The tests build nodes under the fixture's scene and let frames pass
 * before comparing, and the screenshot test also reads its pictures back from disk.
 */
#include <array>
#include <filesystem>
#include <fstream>

#include "core/UpdateManager.h"
#include "core/util/SceneHelpers.h"
#include "core/util/extras/EditingSettings.h"
#include "engine/input/Input.h"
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
    // The gain from 15 to 215 belongs wholly to the run before this line. The same run at scale 0
    // must add nothing to it, while the counter, which only starts now, must still reach 30.
    Time::SetScale(0);
    const auto& counter = node.Add<FPSCounter>();
    RunFor(2);
    EXPECT_NEAR(node.turn, 215, 0.01F);
    EXPECT_NEAR(counter.fps, 30, 0.1F);
}

/// The width and height that a PNG file's header gives.
std::pair<int, int> PictureSize(const std::string& file) {
    // PNG keeps width and height as big-endian 32-bit numbers at offsets 16 and 20, so 24 bytes
    // end just past the height. The zeroes make a file that cannot be opened give 0 by 0.
    std::array<unsigned char, 24> header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
    const auto at = [&header](std::size_t offset) {
        return header[offset] << 24 | header[offset + 1] << 16 | header[offset + 2] << 8 | header[offset + 3];
    };
    return {at(16), at(20)};
}

TEST_F(SceneHelpersTest, ScreenshotsAreNumberedAndTakenByKeyAtFourTimesTheScreenAndKeepThoseBefore) {
    Screen::Get().width = 32;
    Screen::Get().height = 18;
    const std::string folder = dataFolder.Path();
    // Takes number 01 in advance, so the two shots must become 00 and 02 and leave this text
    // alone.
    std::ofstream(folder + "/Screenshot_01.png") << "earlier";
    auto& screenshot = scene->AddChild("camera").Add<Screenshot>();
    screenshot.Captura();
    for (const bool down : {true, false}) {
        Input::Get().Feed(KeyPress{.name = "F12", .down = down});
        RunFrames(1);
    }

    EXPECT_EQ(PictureSize(folder + "/Screenshot_00.png"), std::make_pair(128, 72));
    EXPECT_EQ(PictureSize(folder + "/Screenshot_02.png"), std::make_pair(128, 72));
    EXPECT_FALSE(std::filesystem::exists(folder + "/Screenshot_03.png")) << "letting go takes none";
    std::string earlier;
    std::ifstream(folder + "/Screenshot_01.png") >> earlier;
    EXPECT_EQ(earlier, "earlier");
}

TEST_F(SceneHelpersTest, TheSortingOrderReachesOnlyChildrenWithAnEffect) {
    Node& plain = scene->AddChild("plain");
    Node& effect = scene->AddChild("effect");
    Node& grandchild = plain.AddChild("grandchild");
    for (Node* node : {&effect, &grandchild}) node->Add<ParticleEffect>(ParticleSettings());
    // Only `effect` is both a direct child and a holder of an effect: `plain` lacks the effect and
    // `grandchild` lies one level too deep.
    scene->Add<SortingLayerRender>().SortingOrder = 7;
    RunFrames(1);
    EXPECT_EQ(effect.sortingOrder, 7);
    EXPECT_EQ(scene->sortingOrder + plain.sortingOrder + grandchild.sortingOrder, 0);
}

}  // namespace
}  // namespace kolbrix
