/*
 * Checks how records are written as JSON and read back, and beside that the path check of
 * Resources and the parsing and arithmetic of DateTime. Card, Hand and Everything name their
 * members in one Fields method, which serves both Record::Write and Record::Read. Written text is
 * held against nlohmann's output or against literal digits, because stored texts must come out the
 * same byte for byte. Reading fails on two levels: a bad field is named and keeps its value, while
 * text that is no record leaves the object untouched.
 */
#include <limits>
#include <map>
#include <optional>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/Record.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Spades follows Hearts and is 5. The gap below Hearts gives the reading test a number, 1, that
// stands for no suit.
KOLBRIX_ENUM(Suit, Clubs, Hearts = 4, Spades)

struct Card {
    int level = 1;
    Suit suit = Suit::Clubs;

    // The order of these calls is the order of the keys in the text, so moving a line changes what
    // is written. It is not const because reading assigns through the same calls.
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
    // 0.05F is about 0.0500000007 when widened to a double; the text must show 0.05 all the same.
    EXPECT_EQ(text, R"({"name":"a\"ñ","luck":0.05,"cards":[{"level":3,"suit":5}]})");
    Hand hand;
    EXPECT_TRUE(Record::Read(text, hand).faults.empty());
    EXPECT_EQ(Record::Write(hand), text);
}

struct Everything {
    bool flag = true;
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    std::int64_t wide = std::numeric_limits<std::int64_t>::min();
    // The nearest float to 123456789 is 123456792, which is expected as 123456790.0. NaN has no
    // form in JSON and is expected as 0.0.
    std::vector<float> reals{1.0F, 0.05F, -2.5e-7F, 3.4e38F, 123456789.0F, std::numeric_limits<float>::quiet_NaN()};
    std::vector<double> precise{0.1, 1e300, -0.0, 1e15, -7.0776010156539904e16};
    // The NUL is added by count, since a string made from a literal would end at it.
    std::string text = std::string("\"\\/\x7f ñ€😀\b\f\n\r\t") + std::string(1, '\0') + "\x01\x1f";
    Color color{1, 0.5F, 0, 1};
    Vec2 point{-1.5F, 2};
    std::vector<bool> flags{true, false};
    std::array<int, 2> pair{-7, 8};
    // An empty key, a quote and a line break show that keys are escaped as values are.
    std::map<std::string, int> named{{"", 1}, {"a\"b", 2}, {"x\ny", 3}};
    std::vector<Card> none;
    Hand hand{"h", 0.25F, {{2, Suit::Hearts}}};

    void Fields(Record& record) {
        record("flag", flag);
        record("lowest", lowest);
        record("highest", highest);
        record("wide", wide);
        record("reals", reals);
        record("precise", precise);
        record("text", text);
        record("color", color);
        record("point", point);
        record("flags", flags);
        record("pair", pair);
        record("named", named);
        record("none", none);
        record("hand", hand);
    }
};

// Stored saves and the server's copies were written by the JSON library, and a save's text should read the same.
TEST(RecordTest, WritesTheTextThatTheJsonLibraryWould) {
    using Json = nlohmann::ordered_json;
    const std::string text = Record::Write(Everything{});
    // ordered_json keeps the order of keys, so parsing and dumping gives the library's own text
    // for the same document. That alone would not notice a wrong value written in the right style,
    // so the next lines check some of the text itself.
    EXPECT_EQ(Json::parse(text).dump(), text);
    EXPECT_THAT(text, HasSubstr(R"("reals":[1.0,0.05,-2.5e-07,3.4e+38,123456790.0,0.0])"));
    EXPECT_THAT(text, HasSubstr(R"("precise":[0.1,1e+300,-0.0,1e+15,-7.0776010156539904e+16])"));
    EXPECT_THAT(text, HasSubstr(R"(\b\f\n\r\t\u0000\u0001\u001f")"));
    Everything read;
    // A fresh Everything already holds the expected values; clearing the text makes sure that the
    // comparison below sees something that was read.
    read.text.clear();
    EXPECT_TRUE(Record::Read(text, read).faults.empty());
    EXPECT_EQ(read.text, Everything{}.text);
    EXPECT_EQ(read.named, Everything{}.named);
}

// Broken UTF-8 from a typed name, written as the library's documents wrote it: one U+FFFD for each cut-short
// character, whatever its length, and the byte that cut it short read again. In a key as much as in a value.
TEST(RecordTest, WritesBrokenUtf8AsTheJsonLibraryDoes) {
    using Json = nlohmann::ordered_json;
    const auto hex = [](std::string_view text) {
        std::string out;
        // Plain char may be signed, and a byte such as FF would then be printed as a negative
        // number.
        for (const char letter : text) out += fmt::format("{:02X} ", static_cast<unsigned char>(letter));
        return out;
    };
    // What the record wrote, beside what the library would have, where they differ.
    const auto differs = [&hex](const std::string& text) -> std::optional<std::string> {
        // -1 keeps the text on one line, false leaves non-ASCII letters unescaped, and replace
        // puts U+FFFD where the library would otherwise throw on broken UTF-8.
        const auto library = [](const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); };
        const std::string value = Record::Write(text);
        const std::string key = Record::Write(std::map<std::string, int>{{text, 1}});
        if (value != library(text))
            return fmt::format("{}written as {}, not {}", hex(text), hex(value), hex(library(text)));
        // The library takes a list of pairs that begin with a string as an object, so this is the
        // same one-key document as the map above.
        if (key != library({{text, 1}})) return fmt::format("{}written as the key of {}", hex(text), key);
        return std::nullopt;
    };

    // In the last of these, for example, two bytes of an unfinished character become one U+FFFD,
    // and the quote that cut them short is read again and still has to be escaped.
    for (const char* broken : {"\xff", "a\xc3", "\xc3(", "\xe2\x82", "\xe2\x82(", "\xe0\xa0\x41", "\xf0\x9f\x98",
                               "\xf0\x9f\x98\xf0\x9f\x98\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf",
                               "ok\x80\x80ok", "\xc3\xc3\xa9", "\xe2\x82\n", "\xe2\x82\""}) {
        const auto written = differs(broken);
        EXPECT_FALSE(written) << written.value_or("");
    }

    // Short strings of any bytes, a fair share of them broken in some way; the first few that differ are shown.
    std::mt19937 random(122);
    std::uniform_int_distribution<int> length(1, 8);
    // The distribution is over int because the standard allows no char type here; the loop casts
    // back.
    std::uniform_int_distribution<int> byte(0, 255);
    int differing = 0;
    for (int i = 0; i < 20'000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& letter : text) letter = static_cast<char>(byte(random));
        const auto written = differs(text);
        // Counts each difference but prints the first three only, so that a broken writer does not
        // flood the log with up to 20,000 lines.
        if (written && ++differing <= 3) ADD_FAILURE() << *written;
    }
    EXPECT_EQ(differing, 0);
}

// The library's digits are not always the shortest, it writes an exponent from 1e15 up, and a float's minus zero was
// always 0.0: saves already stored hold those texts, and a number written again must give the same.
TEST(RecordTest, WritesNumbersWithTheDigitsOfStoredSaves) {
    // The second number is past 1e15 and gets an exponent, while the third, with 15 digits before
    // the point, does not. The last one carries a longer tail than it needs, and that tail must be
    // kept.
    EXPECT_EQ(Record::Write(std::vector<double>{1e15, 1234567890123456.0, 208775978831856.87, 0.069603458}),
              "[1e+15,1.234567890123456e+15,208775978831856.87,0.06960345800000001]");
    // A float loses the sign of its minus zero, unlike the double in Everything, which is written
    // as -0.0.
    EXPECT_EQ(Record::Write(std::vector<float>{-0.0F, 1e15F, 0.9437971F, -6.9028945e19F}),
              "[0.0,1e+15,0.9437971000000001,-6.9028944999999996e+19]");
}

TEST(RecordTest, ABadFieldKeepsItsValueAndIsNamedWhileTheRestIsRead) {
    Hand hand;
    // 1e99 is a fine double but too large for a float, and 9999999999 is too large for an int.
    // "Hearts" is accepted as a name although suits are written as numbers. The array keeps all
    // three elements: the one that is no record stays at its defaults instead of being left out. A
    // key nobody asked for is listed apart and is no fault.
    const ReadResult result = Record::Read(
        R"({"name":7,"luck":1e99,"cards":[{"level":9999999999,"suit":"Hearts"},{"level":2,"suit":1},[]],"x":0})", hand);
    EXPECT_TRUE(result.isRecord);
    EXPECT_THAT(result.faults, ElementsAre(HasSubstr("name:"), HasSubstr("luck:"), HasSubstr("cards[0].level:"),
                                           HasSubstr("cards[1].suit:"), HasSubstr("cards[2]:")));
    EXPECT_THAT(result.unknownKeys, ElementsAre("x"));
    EXPECT_EQ(Record::Write(hand), Record::Write(Hand{"none", 0.05F, {{1, Suit::Hearts}, {2, Suit::Clubs}, {}}}));
}

TEST(RecordTest, WhatIsNoRecordChangesNothing) {
    // The name comes before the nesting that makes this text unacceptable, so a reader that
    // assigned fields as it went would already have changed it.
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
    // Shows that reading works at all, so that the refusals below mean something.
    EXPECT_TRUE(Resources::TryRead("data/languages.json"));
    // The second path starts inside the folder and climbs out halfway; the last is a folder, not a
    // file.
    for (const char* path : {"../CMakeCache.txt", "data/../../CMakeCache.txt", "/etc/passwd", "", "data"}) {
        EXPECT_FALSE(Resources::TryRead(path)) << path;
    }
}

TEST(DateTimeTest, ReadsOnlyRealDatesAndCountsAcrossMonthsAndLeapYears) {
    // The odd spaces belong to the stored form, and the texts have to match them exactly.
    constexpr std::string_view kStored = "yyyy - MM - dd HH: mm:ss";
    const DateTime eve(2028, 2, 28, 23, 59, 30);
    EXPECT_EQ(DateTime::Parse("2028 - 02 - 28 23: 59:30", kStored), eve);
    EXPECT_EQ(eve.NextMidnight().Format(kIsoDateTime), "2028-02-29T00:00:00");
    // Two days on is 1 March, 23:59:30. Counted from midnight on the 28th that is three whole days
    // less 30 seconds, as the difference is in seconds.
    EXPECT_EQ(eve.AddDays(2) - eve.Date(), 3 * 86400 - 30);
    // 28 February 2028 is a Monday.
    EXPECT_EQ(eve.Split().weekday, 1);
    // A default DateTime is the earliest there is, and going back from it stays there.
    EXPECT_EQ(DateTime().AddDays(-1).Format(kStored), "0001 - 01 - 01 00: 00:00");
    for (const char* text : {"2027-02-29T00:00:00", "2027-13-01T00:00:00", "2027-01-01T24:00:00", "2027-01-01 00:00:00",
                             "2027-01-01T00:-1:00", "2027-01-01", "abcd-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text, kIsoDateTime)) << text;
    }
}

}  // namespace
}  // namespace kolbrix
