/*
 * Checks a JSON writer and a forgiving reader against each other and against fixed texts. The
 * writer turns scalars into strings, so most expected values are text even where numbers went in.
 * Later tests cover refused input, very deep and very wide input, and the two ways of filling a
 * record: through its own `Fields`, or through a table of setters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/util/SuperJson.h"

namespace kolbrix::SuperJson {
namespace {

TEST(SuperJsonTest, WritesEveryScalarAsTextAndNumberedDictionariesAsArrays) {
    // An empty dictionary at the top gives no text at all, not "{}".
    EXPECT_EQ(ToJson(Value::object()), "");
    const Value value = Value::parse(R"({"n":1,"list":{"0":"a","1":{"0":true}},"inner":{"k":"v"}})");
    // "list" has the keys 0 and 1 and becomes an array, yet the dictionary inside it with the
    // single key 0 stays a dictionary.
    EXPECT_EQ(ToJson(value), R"({"n":"1","list":["a",{"0":"True"}],"inner":{"k":"v"}})");
    EXPECT_EQ(ReadDic(Value::parse(R"({"a":1,"b":{}})")), "{a: 1, b: {Dic vacio!}}");
    EXPECT_THROW(ToJson(Value::parse(R"({"a":null})")), Error);
}

TEST(SuperJsonTest, AwkwardTextsComeOutAsValidJsonAndReadBack) {
    // The text holds a backslash followed by u0041 as plain characters. Unless the writer escapes
    // that backslash, it reads back as the letter A.
    const Value value = {{"k\"ey", "a\"b\\u0041\n\x01ñ\\"}};
    EXPECT_EQ(Value::parse(ToJson(value)), value);
    EXPECT_EQ(JsonToDictionary(ToJson(value)), value);
}

TEST(SuperJsonTest, ReadsLeniently) {
    // Unquoted values in a dictionary lose their spaces, but " 3" in a list keeps its own. Lists
    // at the top are named array0, array1 by position, \103 is octal for C, and a key cut off
    // before its value is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({ a : 12 , "b":null} trailing)", R"({"a":"12","b":"null"})"},
        {R"({"a":[1,"two", 3]})", R"({"a":["1","two"," 3"]})"},
        {R"([1][{"k":2}])", R"({"array0":["1"],"array1":[{"k":"2"}]})"},
        {R"({"a":{"b":1},"c":"\u0041\x42\103\"\/"})", R"({"a":{"b":"1"},"c":"ABC\"/"})"},
        {R"({"e":"\ud83d\ude00!","f":"\uD83D\uDE00"})", R"({"e":"😀!","f":"😀"})"},
        {R"({"a":1,"cut":)", R"({"a":"1"})"},
        {"", "{}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(JsonToDictionary(text).dump(), expected) << text;

    std::ptrdiff_t end = 0;
    // Reading starts at index 2, the opening brace, and `end` is the index of the closing brace
    // itself, not the one after it.
    ParseJSON("xx{a:1}yy", 2, end);
    EXPECT_EQ(end, 6);
}

TEST(SuperJsonTest, RefusesWhatItCannotRead) {
    for (const char* text : {"{a:1,a:2}", "{{}}", R"({a:"\q"})", R"({a:"\u00zz"})", R"({a:"\ud800"})",
                             R"({a:"\ude00"})", R"({a:"\ud83d\u0041"})", R"({a:"\ud83d"})"}) {
        EXPECT_THROW(JsonToDictionary(text), Error) << text;
    }
    std::string endless;
    // A reader that calls itself once per level could run out of stack at this depth, which no
    // test could catch; it has to give up with an Error before that.
    for (int i = 0; i < 100000; ++i) endless += "{a:";
    EXPECT_THROW(JsonToDictionary(endless), Error);
}

TEST(SuperJsonTest, ReadsAWideDictionaryWholeAndRefusesARepeatedKeyAnywhereInIt) {
    // While each key was looked for among all those before it, these took minutes to read.
    constexpr int kEntries = 100'000;
    std::string entries = "{";
    for (int i = 0; i < kEntries; ++i) entries += "k" + std::to_string(i) + ":" + std::to_string(i) + ",";

    // The repeat of the very first key comes after all the others, so it is found only if every
    // key read so far is remembered.
    EXPECT_THROW(JsonToDictionary(entries + "k0:again}"), Error);
    const Value dictionary = JsonToDictionary(entries + "last:1}");

    ASSERT_EQ(dictionary.size(), kEntries + 1);
    EXPECT_EQ(dictionary.begin().key(), "k0");
    EXPECT_EQ(dictionary["k99999"], "99999");
    EXPECT_EQ(dictionary["last"], "1");
}

struct Scorer {
    std::string name;
    // One list of fields serves both directions: the round trip below reads into `name` and writes
    // from it through this method.
    void Fields(Record& record) { record("name", name); }
};

TEST(SuperJsonTest, CarriesRecords) {
    const std::string json = R"([{"name":"Odo"}])";
    EXPECT_EQ(ToJson(GetListFromJson<Scorer>(json)), json);
    EXPECT_THROW(GetListFromJson<Scorer>("{"), Error);

    // A setter is looked up by key, so "age", which has none, is an error, and so is a list handed
    // to a setter that wants text.
    const Setters<Scorer> setters = {{"name", [](Scorer& scorer, const Value& value) { value.get_to(scorer.name); }}};
    EXPECT_EQ(GetObject(JsonToDictionary("{name:Ilka}"), setters).name, "Ilka");
    EXPECT_THROW(GetObject(JsonToDictionary("{age:3}"), setters), Error);
    EXPECT_THROW(GetObject(JsonToDictionary("{name:[]}"), setters), Error);
}

}  // namespace
}  // namespace kolbrix::SuperJson
