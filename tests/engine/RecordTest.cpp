#include "engine/resources/Record.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

KOLBRIX_ENUM(Suit, Clubs, Hearts = 4, Spades)

struct Card {
    int level = 1;
    Suit suit = Suit::Clubs;

    void Fields(Record& record) {
        record("level", level);
        record("suit", suit);
    }
};

struct Hand {
    std::string name = "none";
    float luck = 0.05F;
    std::vector<Card> cards;

    void Fields(Record& record) {
        record("name", name);
        record("luck", luck);
        record("cards", cards);
    }
};

TEST(RecordTest, WritesKeysInOrderAndReadsThemBack) {
    const std::string text = Record::Write(Hand{"a\"ñ", 0.05F, {{3, Suit::Spades}}});
    EXPECT_EQ(text, R"({"name":"a\"ñ","luck":0.05,"cards":[{"level":3,"suit":5}]})");
    Hand hand;
    EXPECT_TRUE(Record::Read(text, hand).faults.empty());
    EXPECT_EQ(Record::Write(hand), text);
}

TEST(RecordTest, ABadFieldKeepsItsValueAndIsNamedWhileTheRestIsRead) {
    Hand hand;
    const ReadResult result = Record::Read(
        R"({"name":7,"luck":1e99,"cards":[{"level":9999999999,"suit":"Hearts"},{"level":2,"suit":1},[]],"x":0})", hand);
    EXPECT_TRUE(result.isRecord);
    EXPECT_THAT(result.faults, ElementsAre(HasSubstr("name:"), HasSubstr("luck:"), HasSubstr("cards[0].level:"),
                                           HasSubstr("cards[1].suit:"), HasSubstr("cards[2]:")));
    EXPECT_THAT(result.unknownKeys, ElementsAre("x"));
    EXPECT_EQ(Record::Write(hand), Record::Write(Hand{"none", 0.05F, {{1, Suit::Hearts}, {2, Suit::Clubs}, {}}}));
}

TEST(RecordTest, WhatIsNoRecordChangesNothing) {
    const std::string endless =
        R"({"name":"x","a":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"b":1})";
    for (const std::string& text :
         {std::string(), std::string(R"({"name":"x")"), std::string("[1]"), std::string("1e999"), endless}) {
        Hand hand;
        EXPECT_FALSE(Record::Read(text, hand).isRecord);
        EXPECT_EQ(hand.name, "none");
    }
}

TEST(ResourcesTest, APathNeverLeavesTheResourceFolder) {
    EXPECT_TRUE(Resources::TryRead("data/languages.json"));
    for (const char* path : {"../CMakeCache.txt", "data/../../CMakeCache.txt", "/etc/passwd", "", "data"}) {
        EXPECT_FALSE(Resources::TryRead(path)) << path;
    }
}

TEST(DateTimeTest, ReadsOnlyRealDatesAndCountsAcrossMonthsAndLeapYears) {
    constexpr std::string_view kStored = "yyyy - MM - dd HH: mm:ss";
    const DateTime eve(2028, 2, 28, 23, 59, 30);
    EXPECT_EQ(DateTime::Parse("2028 - 02 - 28 23: 59:30", kStored), eve);
    EXPECT_EQ(eve.NextMidnight().Format(kIsoDateTime), "2028-02-29T00:00:00");
    EXPECT_EQ(eve.AddDays(2) - eve.Date(), 3 * 86400 - 30);
    EXPECT_EQ(eve.Split().weekday, 1);
    EXPECT_EQ(DateTime().AddDays(-1).Format(kStored), "0001 - 01 - 01 00: 00:00");
    for (const char* text : {"2027-02-29T00:00:00", "2027-13-01T00:00:00", "2027-01-01T24:00:00", "2027-01-01 00:00:00",
                             "2027-01-01T00:-1:00", "2027-01-01", "abcd-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text, kIsoDateTime)) << text;
    }
}

}  // namespace
}  // namespace kolbrix
