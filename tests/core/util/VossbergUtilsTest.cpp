/*
 * Checks a mixed set of helpers for text, colours, dates, geometry, lists and the internet check,
 * mostly by comparing one call with a known result. The expected values sit on the edges where a
 * helper changes its behaviour, such as a limit, a tie or a value out of range. Only the internet
 * check needs frames to run, because it is a routine that waits for an answer.
 */
#include "core/util/VossbergUtils.h"
#include "core/util/extras/VossbergDevice.h"
#include "core/util/extras/VossbergGeometry.h"
#include "core/util/extras/VossbergLists.h"
#include "core/util/extras/VossbergText.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "support/EngineTest.h"

namespace kolbrix::VossbergUtils {
namespace {

using testing::ElementsAre;
using VossbergUtilsTest = EngineTest;

TEST_F(VossbergUtilsTest, CountdownsChangeTheirUnitsAtTheRightMoments) {
    // Fractions are cut, not rounded, and minutes vanish from 24 hours on. Days begin only past 25
    // hours, so 90000 is "25h" and 90001 is "1d 1h". 273900 is 3 days and 14700 seconds, hence "3d
    // 4h".
    const std::pair<double, const char*> cases[] = {
        {-65, "-5s"},       {0, "0s"},      {59.9, "59s"},  {60, "1m 0s"},    {3599, "59m 59s"}, {3600, "1h 0m"},
        {86399, "23h 59m"}, {86400, "24h"}, {90000, "25h"}, {90001, "1d 1h"}, {273900, "3d 4h"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text);
}

TEST_F(VossbergUtilsTest, CleansNames) {
    EXPECT_EQ(RemoveDiacritics("Ñandú ø 한"), "Nandu ø 한");
    EXPECT_EQ(RemoveDiacritics(""), "");
    // The lone \xFF is not valid UTF-8 and must be dropped without taking its neighbours along.
    EXPECT_EQ(RemoveAllSpecialCharacters("A-b ç!9½\xFF⚽"), "Abç9");
    EXPECT_EQ(RemoveSpecialCharacters("a\x01 b\t!€\u200B"), "a b\t!€");
    // Two different marks stand for what cannot be kept: the euro sign becomes a question mark and
    // the Hebrew letter becomes U+FFFD.
    EXPECT_EQ(CleanString("Añ€א"), "An?\uFFFD");
}

TEST_F(VossbergUtilsTest, ConvertsColoursNumbersAndDates) {
    EXPECT_EQ(GetHex(10), "A");
    for (const char* orange : {"#FFA500", "#ffa50080", "Orange"}) EXPECT_EQ(RGBToHex(HexToColor(orange)), "FFA500");
    EXPECT_EQ(HexToColor("#f00"), kRed);
    // Two digits fit no colour form, and the answer is the clear colour, not an exception.
    EXPECT_EQ(HexToColor("#f0"), kClear);

    EXPECT_EQ(StringToVector2("(1.5, -2)"), Vec2(1.5F, -2));
    EXPECT_EQ(FloatToString(StringToFloat("0,1")), "0.1");
    EXPECT_THROW(StringToFloat("1x"), std::invalid_argument);

    const DateTime date(2027, 4, 9, 5, 6, 7);
    EXPECT_EQ(ToStringDate(date), "2027 - 04 - 09 05: 06:07");
    EXPECT_EQ(DateToInt(date), 20270409);
    // 9 April 2027 is day 99 of its year and a Friday, weekday 5, so the week is 94 / 7 = 13.
    EXPECT_EQ(GetYearWeek(date), (99 - 5) / 7);
    EXPECT_EQ(CalculateGemCostOfSeconds(601), 2);
}

TEST_F(VossbergUtilsTest, AThrowLandsOnItsTarget) {
    const Vec3 target(3, 1, 4);
    const Vec3 velocity = CalculateVelocityToPosition(Vec3(0), target, Radians(50));
    // Nothing slows the throw sideways, so x divided by its speed is the moment of landing.
    EXPECT_LT(glm::distance(CalculatePositionAtTime(velocity, target.x / velocity.x), target), 0.001F);
    // At 10 degrees even a straight line climbs only about 0.18 over a distance of 1, so no speed
    // reaches a height of 9 and the answer is zero.
    EXPECT_EQ(CalculateVelocityToPosition(Vec3(0), {1, 9, 0}, Radians(10)), Vec3(0));
}

TEST_F(VossbergUtilsTest, ProjectsMeasuresAndTurns) {
    // The ray runs on past its second point to x = 4, while the segment stops at its end, x = 2.
    EXPECT_EQ(GetProjectionPointRay({4, 3, 0}, Vec3(0), {2, 0, 0}), Vec3(4, 0, 0));
    EXPECT_EQ(GetProjectionPointSegment({4, 3, 0}, Vec3(0), {2, 0, 0}), Vec3(2, 0, 0));
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(RoundVector({2.5F, 3.5F}), Vec2(2, 4));
    EXPECT_FLOAT_EQ(CalculateSurfaceArea({{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, {{0, 1, 2}}}), 3);

    // Each of the 2 columns is 5 wide, so x = 7 falls into cell 1. Its weights of 0.4 tie, and the
    // first of them, index 1, wins.
    const WeightMap terrain{.size = Vec3(10), .columns = 2, .cells = {{0, 0}, {0.2F, 0.4F, 0.4F}}};
    EXPECT_EQ(GetMainTexture(terrain, {7, 0, 1}), 1);
    EXPECT_THROW(GetMainTexture(terrain, {-1, 0, 1}), std::out_of_range);

    const PixelGrid image{2, 2, {kRed, kWhite, kBlack, kClear}};
    // The first column, red over black in list order, is read backwards to become the first row.
    EXPECT_THAT(rotateTexture(image, false).pixels, ElementsAre(kBlack, kRed, kClear, kWhite));
    EXPECT_EQ(rotateTexture(rotateTexture(image, false), true).pixels, image.pixels);
}

TEST_F(VossbergUtilsTest, SortsShufflesAndShortensLists) {
    std::vector<KeyValue> list = {{1, 5}, {2, 9}, {3, 1}};
    // Mixing first keeps the sorted result from depending on the order in which the list was
    // written.
    Shuffle(list);
    EXPECT_THAT(SortByValueList(list), ElementsAre(KeyValue(2, 9), KeyValue(1, 5), KeyValue(3, 1)));
    ReduceList(list, 5);
    EXPECT_EQ(list.size(), 3U);
    ReduceList(list, -1);
    EXPECT_TRUE(list.empty());
}

TEST_F(VossbergUtilsTest, TheInternetIsThereOnlyWhenTheRightPageAnswers) {
    const std::string marker = Platform::Get().settings.internetCheckMarker;
    // Only the first answer counts as online: the second has the marker too far into the page, the
    // third has it under an error status.
    const HttpResponse answers[] = {{200, marker}, {200, std::string(80, ' ') + marker}, {503, marker}};
    std::vector<bool> verdicts;
    auto& host = scene->Add<Component>();
    for (const HttpResponse& answer : answers) {
        Platform::Get().standIns.http.server = [answer](const HttpRequest&) { return answer; };
        host.StartRoutine(CheckInternet([&](bool online) { verdicts.push_back(online); }));
        RunFor(1);
    }
    EXPECT_THAT(verdicts, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace kolbrix::VossbergUtils
