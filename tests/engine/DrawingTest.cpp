/*
 * Draws small scenes and compares whole frames by the hash of their picture files, along with the
 * number of draw calls each took. Most tests take a frame, change the scene and take another: the
 * same hash means that nothing visible changed. Fingerprint is also what gets a frame drawn, so
 * LastDrawCalls is read after it. The last two tests draw nothing and check the data of sprites
 * and the reading of version texts.
 */
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/render/GraphicsFacts.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Record.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

class DrawingTest : public EngineTest {
protected:
    // The images that Add makes are children of the scene's node, which needs a canvas for them to
    // be drawn on.
    DrawingTest() { scene->Add<Canvas>(); }

    Image& Add(Sprite sprite, Vec2 position, float side) {
        Node& node = scene->AddChild("image");
        node.position = position;
        node.size = {side, side};
        return node.Add<Image>(sprite);
    }

    /// Equal pictures make equal files.
    std::size_t Fingerprint() {
        // The file is written anew by each call, so only the hash of an earlier frame remains.
        const std::string file = dataFolder.Path() + "/frame.png";
        EXPECT_TRUE(Service<Renderer>().Capture(file));
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return std::hash<std::string>()(bytes.str());
    }
};

TEST_F(DrawingTest, ShapesShareADrawCallOnlyWhereThatCannotChangeWhatIsOnTop) {
    Add(Sprite::Load("IconCoin"), {-400, 0}, 100);
    Add(Sprite::White(), {0, 0}, 300);
    const std::size_t without = Fingerprint();
    // The gem comes after the square but spans 350 to 450, clear of the square's -150 to 150. It
    // can therefore be drawn together with the coin, which leaves two calls for three images.
    Node& gem = Add(Sprite::Load("IconGem"), {400, 0}, 100).GetNode();
    Fingerprint();
    EXPECT_EQ(Service<Renderer>().LastDrawCalls(), 2);
    // Now the gem lies on the square. Drawn along with the coin it would be hidden, and the frame
    // would look as it did without a gem.
    gem.position = {0, 0};
    EXPECT_NE(Fingerprint(), without) << "the gem went under the square";
}

// Sprites new to a frame are decoded before it is drawn for good: it looks as it will from then on.
TEST_F(DrawingTest, AFrameOfNewSpritesIsWholeAtOnce) {
    Add(Sprite::Load("Backdrops/Menu"), {0, 0}, 900);
    for (int code = 1; code <= 12; ++code) {
        // The heads are 90 wide and 100 apart, from -550 to 550, so none overlaps another and all
        // twelve fit in one call after the backdrop's.
        Add(Sprite::Find(fmt::format("Face/Head{:03}", code)), {code * 100.0F - 650, -200}, 90);
    }
    const std::size_t first = Fingerprint();
    EXPECT_EQ(Fingerprint(), first);
    EXPECT_EQ(Service<Renderer>().LastDrawCalls(), 2);
}

TEST_F(DrawingTest, OnlyASolidBackdropSparesWhatLiesUnderIt) {
    Add(Sprite::White(), {0, 0}, 300);
    Image& backdrop = Add(Sprite::Load("Backdrops/Menu"), {0, 0}, 2000);
    backdrop.fit = Image::Fit::Cover;
    // At full alpha the backdrop hides the square, which is then not drawn at all. At 0.9 the
    // square shows through and costs its own call.
    for (const auto& [alpha, calls] : {std::pair(1.0F, 1), {0.9F, 2}}) {
        backdrop.color.a = alpha;
        Fingerprint();
        EXPECT_EQ(Service<Renderer>().LastDrawCalls(), calls);
    }
}

// Sprites far too many for a page, each too faint to see: first more than the page a screen starts with holds, then
// every sprite there is, which is more than even the largest page holds, so that it fills while the frame is drawn.
TEST_F(DrawingTest, APageThatFillsSpoilsNothingDrawnBefore) {
    Add(Sprite::Load("IconCoin"), {-800, 400}, 192);
    const std::size_t alone = Fingerprint();
    float pixels = 0;
    const auto addFaint = [&](Sprite sprite) {
        if (!sprite) return;
        // An alpha of 0.001 is about a quarter of one step in 255, too little to show once
        // rounded. The images reach from -400 to 400 and stay clear of the coin, whose own pixels
        // are what a spoilt page would change.
        Add(sprite, {0, 0}, 800).color.a = 0.001F;
        const Vec2 size = sprite->source.pixelSize;
        // A sprite of 800 by 600 counts with its 480,000 pixels; one of 1000 by 600 is drawn but
        // left out of the sum.
        if (size.x * size.y <= 500'000) pixels += size.x * size.y;
    };
    for (const char* kind :
         {"Free", "Players", "Legendary", "Team", "PowerUp", "Videos", "Goals1", "Goals2", "Goals3"}) {
        for (const char* piece : {"Base", "Top"})
            addFaint(Sprite::Load(fmt::format("ChestSprites/Chest{}{}", kind, piece)));
    }
    for (const char* part : {"Hair", "Hat", "Head", "Beard"}) {
        // Find is used because not every number need exist; addFaint passes over a sprite that was
        // not found.
        for (int code = 1; code <= 25; ++code) addFaint(Sprite::Find(fmt::format("Face/{}{:03}", part, code)));
    }
    // Checks the test's own premise: with fewer pixels than this, the comparison below would pass
    // without a page ever filling.
    ASSERT_GT(pixels, 2048.0F * 2048) << "these fit on one page";
    EXPECT_EQ(Fingerprint(), alone);

    struct Baked {
        void Fields(Record& record) { record("pixels", pixels); }
        std::vector<float> pixels;
    };
    std::map<std::string, Baked> everything;
    Record::Read(Resources::TryRead("sprites.json").value_or(""), everything);
    for (const auto& [name, baked] : everything) {
        if (name.find('@') == std::string::npos) addFaint(Sprite::Find(name));
    }
    EXPECT_EQ(Fingerprint(), alone);
    EXPECT_GT(Service<Renderer>().LastDrawCalls(), 1) << "the page never filled while the frame was drawn";
    // Taken once more because this frame starts with the pages as the last one left them.
    EXPECT_EQ(Fingerprint(), alone);
}

TEST_F(DrawingTest, ALargePictureHasSmallerCopiesThatCoverTheSameBox) {
    int chains = 0;
    for (const char* name : {"Backdrops/Splash", "KolbrixDatabase/Stadium/[T]Stadium/[C]Division/Stadium_03"}) {
        const SpriteData* larger = Sprite::Load(name).operator->();
        ASSERT_NE(larger->half, nullptr) << name;
        // Each step compares a copy with the next larger one. When the loop ends, larger is the
        // smallest copy, which the size limit below is meant for.
        for (const SpriteData* half = larger->half; half; larger = half, half = half->half, ++chains) {
            EXPECT_EQ(half->size, larger->size) << half->name;
            EXPECT_EQ(half->source.opaque, larger->source.opaque) << half->name;
            EXPECT_NEAR(half->source.pixelSize.x, larger->source.pixelSize.x / 2, 1) << half->name;
            EXPECT_NEAR(half->source.pixelSize.y, larger->source.pixelSize.y / 2, 1) << half->name;
            // Two of the copy's pixels, in units of the box: a box 1000 wide with a copy of 500
            // pixels allows 4. Halving blurs the edge of the ink by about that much.
            const float texel = 2 * half->size.x / half->source.pixelSize.x;
            EXPECT_NEAR(half->ink.min.x, larger->ink.min.x, texel) << half->name;
            EXPECT_NEAR(half->ink.max.y, larger->ink.max.y, texel) << half->name;
        }
        EXPECT_LE(larger->source.pixelSize.x * larger->source.pixelSize.y, 500'000) << "the smallest of " << name;
    }
    EXPECT_GE(chains, 4);
    EXPECT_EQ(Sprite::Load("IconCoin")->half, nullptr);
}

// The number may stand behind other words or in front of them. ES versions have a scale of their
// own: ES 3.20 gives 50, while 3.30 without ES gives 40. Text without both a major and a minor
// number, such as "4", gives 0.
TEST(GraphicsFactsTest, AShaderLevelFollowsTheShadingLanguageAsTheDriverWordsIt) {
    const std::map<std::string, int> levels = {
        {"1.20", 20},
        {"1.40 NVIDIA via Cg compiler", 30},
        {"3.30", 40},
        {"4.10", 46},
        {"4.50", 50},
        {"4.6", 50},
        {"OpenGL ES GLSL ES 1.00", 20},
        {"OpenGL ES GLSL ES 3.00", 30},
        {"OpenGL ES GLSL ES 3.20", 50},
        {"", 0},
        {"unknown", 0},
        {"4", 0},
    };
    for (const auto& [version, level] : levels) EXPECT_EQ(GraphicsFacts::ShaderLevelOf(version), level) << version;
}

}  // namespace
}  // namespace kolbrix
