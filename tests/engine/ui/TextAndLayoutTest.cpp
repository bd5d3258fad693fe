/*
 * Checks how text is cleaned of tags, wrapped, shrunk and recased, and how a layout group places
 * its children. The expected positions follow from the cell sizes and are measured from the middle
 * of the parent, with y pointing up.
 */
#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using TextAndLayoutTest = EngineTest;

TEST_F(TextAndLayoutTest, TextWrapsAtSpacesThenShrinksAndKeepsItsTagsOutOfSight) {
    auto& text = scene->AddChild("text").Add<Text>();
    // The colour tags vanish, while "<3" opens no tag and has to stay in the shown text.
    text.SetText("<Color=#1e4C1F>one</color> two <3 three");
    EXPECT_EQ(text.ShownText(), "one two <3 three");
    const Vec2 natural = text.PreferredSize();

    text.Prepare({{0, 0}, {natural.x * 0.7F, 200}});
    EXPECT_LE(text.FittedSize().x, natural.x * 0.7F + 1);
    EXPECT_LT(text.FittedSize().y, natural.y) << "one line, in smaller type";

    text.style.wrap = true;
    text.Prepare({{0, 0}, {natural.x * 0.7F, 200}});
    EXPECT_FLOAT_EQ(text.FittedSize().y, natural.y * (1 + text.style.lineSpacing)) << "two lines, at full size";
}

TEST(LetterCaseTest, ChangesAccentedLettersAndLeavesAcronymsInTitles) {
    // The mixed "gaNó" counts as an ordinary word and becomes "Ganó" in a title, whereas the fully
    // capital "FA" is kept there but lowered by UpperFirst.
    const std::pair<LetterCase, const char*> cases[] = {{LetterCase::Upper, "ÉL GANÓ LA FA CUP"},
                                                        {LetterCase::Lower, "él ganó la fa cup"},
                                                        {LetterCase::UpperFirst, "Él ganó la fa cup"},
                                                        {LetterCase::Title, "Él Ganó La FA Cup"}};
    for (const auto& [letterCase, expected] : cases) EXPECT_EQ(ChangeCase("él gaNó la FA cup", letterCase), expected);
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
}

TEST_F(TextAndLayoutTest, GroupsSkipHiddenChildrenAndCanGrowToTheirContent) {
    Node& node = scene->AddChild("group");
    node.size = {250, 100};
    for (int i = 0; i < 4; ++i) node.AddChild("cell").size = {100, 40};
    node.Child(1).SetActive(false);
    auto& group = node.Add<LayoutGroup>(LayoutGroup::Kind::Grid, Vec2(10, 20));
    group.alignment = {0, 1};
    group.Arrange();
    // Two cells fit across 250 (100 + 10 + 100 = 210), and the hidden child takes no place, so the
    // columns are centred at -125 + 50 = -75 and at -75 + 110 = 35.
    EXPECT_EQ(node.Child(2).LocalPosition(), Vec2(35, 30));
    EXPECT_EQ(node.Child(3).LocalPosition(), Vec2(-75, -30));

    group.kind = LayoutGroup::Kind::Row;
    group.padding = {5, 0};
    group.fitContent = true;
    group.Arrange();
    // Three cells, two gaps and the padding on both sides: 300 + 20 + 10 = 330. The last centre is
    // then 165 - 5 - 50 = 110.
    EXPECT_EQ(node.size.x, 330);
    EXPECT_EQ(node.Child(3).LocalPosition(), Vec2(110, 30));
}

}  // namespace
}  // namespace kolbrix
