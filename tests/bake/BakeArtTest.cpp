/*
 * Runs the real art baker on small SVG sheets and checks the index, pack and pictures it writes.
 * Bake writes the sheet into a temporary folder and chains the sheet, pack and index steps, after
 * which Index reads the result. The tests cover trimming, rims, slices and refused input.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver/TemporaryFolder.h"

namespace kolbrix {
namespace {

using nlohmann::json;

class BakeArtTest : public testing::Test {
protected:
    /// Runs the three steps on a sheet of these drawings. Gives what the baker complained of, if anything.
    std::string Bake(const std::string& drawings, const std::string& rootAttributes = "") const {
        // The stream is a temporary, so the sheet is flushed and closed before the baker starts.
        std::ofstream(folder.Path() + "/sheet.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' " << rootAttributes << ">" << drawings << "</svg>";
        const auto baker = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix-bake-art");
        const std::string command = fmt::format(
            "cd '{0}' && ('{1}' sheet out a.json sheet.svg && '{1}' pack out b.json ui a.json && '{1}' index out "
            "b.json)"
            " 2>errors",
            folder.Path(), baker.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        std::string errors;
        std::getline(std::ifstream(folder.Path() + "/errors"), errors, '\0');
        // A good run must be silent and a failed one must print exactly one line. The steps are
        // joined by &&, so those after a failure do not run and add no lines.
        EXPECT_EQ(std::ranges::count(errors, '\n'), succeeded ? 0 : 1) << errors;
        return errors;
    }

    static std::string Drawing(const std::string& attributes, int side = 40) {
        return fmt::format(
            "<svg id='d' x='100' y='50' width='{1}' height='{1}' {0}><rect x='10' y='20' width='8' height='4'/></svg>",
            attributes, side);
    }

    json Index() const { return json::parse(std::ifstream(folder.Path() + "/out/sprites.json")); }

    TemporaryFolder folder;
};

TEST_F(BakeArtTest, TrimsEachDrawingByItselfAndKeepsItsPlaceInTheBox) {
    const std::string backdrop = "<rect width='500' height='500'/>";
    ASSERT_EQ(Bake(backdrop + Drawing("data-sprite='Dot' data-scale='2' data-pivot='1 2'") +
                   Drawing("data-picture='[T]Team/Crest'")),
              "");
    json dot = Index()["Dot"];
    dot.erase("bytes");
    // The 8 by 4 rectangle at scale 2 is 16 by 8 pixels, and one more on each side gives 18 by 10.
    // In drawing units that margin is 0.5, so the trim starts at 9.5, 19.5. The backdrop would
    // have filled the whole box, had it been baked in.
    EXPECT_EQ(dot, json::parse(R"({"image": "atlas/ui.pack", "pixels": [18, 10], "opaque": false, "size": [40, 40],
                                   "trim": [9.5, 19.5, 9, 5], "pivot": [1, 2]})"));
    EXPECT_EQ(Index()["[T]Team/Crest"]["image"], "pictures/[T]Team/Crest.qoi");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/out/pictures/[T]Team/Crest.qoi"));
}

TEST_F(BakeArtTest, ARimSurroundsItsDrawingAboutTheSamePivot) {
    ASSERT_EQ(Bake(Drawing("data-sprite='Dot' data-pivot='14 22'"), "data-rim='6'"), "");
    const json rim = Index().at("Dot@rim");
    for (const int axis : {0, 1}) {
        const double extent = rim["trim"][axis + 2];
        EXPECT_GE(extent, Index()["Dot"]["trim"][axis + 2].get<double>() + 12);
        // The pivot 14, 22 is the rectangle's centre (10 + 8/2, 20 + 4/2), so the rim's trim must
        // be centred on its own pivot too.
        EXPECT_NEAR(rim["trim"][axis].get<double>() + extent / 2, rim["pivot"][axis].get<double>(), 1.5);
    }
}

TEST_F(BakeArtTest, SlicedSpritesStayWholeAndTheAtlasHoldsOneAfterTheOther) {
    ASSERT_EQ(Bake(Drawing("data-sprite='A' data-slice='1 2 3 4'") + Drawing("data-sprite='B'")), "");
    const json index = Index();
    // The rectangle covers only 8 by 4 of the box, so 40 by 40 shows that a sliced sprite is not
    // trimmed.
    EXPECT_EQ(index["A"]["pixels"], json({40, 40}));
    EXPECT_EQ(index["A"]["slice"], json({1, 2, 3, 4}));
    // The pair is offset and length: B starts where A ends, and the file stops at the end of B.
    EXPECT_EQ(index["B"]["bytes"][0], index["A"]["bytes"][1]);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() + "/out/atlas/ui.pack"),
              index["B"]["bytes"][0].get<std::size_t>() + index["B"]["bytes"][1].get<std::size_t>());
}

TEST_F(BakeArtTest, ABadSheetEndsWithOneLineThatNamesTheCause) {
    // Sprites and pictures share one set of names. The slices fail because 30 + 30 is more than
    // the 40 of the box.
    const std::pair<std::string, const char*> cases[] = {
        {"<g>", "mismatch"},
        {Drawing("data-sprite='A'") + Drawing("data-picture='A'"), "is taken"},
        {Drawing("data-picture='a/../../b'"), "leaves the resource folder"},
        {Drawing("data-picture='/b'"), "leaves the resource folder"},
        {Drawing("data-sprite='A' data-pivot='1'"), "data-pivot"},
        {Drawing("data-sprite='A' data-slice='30 0 30 0'"), "slices"},
        {Drawing("data-sprite='A' data-scale='1e9'"), "pixels a side"},
        {"<include xmlns='http://www.w3.org/2001/XInclude' href='_gone.svg'/>" + Drawing("data-sprite='A'"),
         "_gone.svg"},
    };
    for (const auto& [drawings, cause] : cases) {
        EXPECT_THAT(Bake(drawings), testing::AllOf(testing::HasSubstr("sheet.svg"), testing::HasSubstr(cause)));
    }
}

}  // namespace
}  // namespace kolbrix
