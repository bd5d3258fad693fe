/*
 * Checks the values that outlive a run: preferences, value files in the data folder, and the text
 * record that those files hold. Values are written and read back through the same helpers, then
 * records are damaged piece by piece to see that reading throws instead of falling back to the
 * default.
 */
#include <sstream>

#include "core/util/PrefsHelper.h"
#include "core/util/SerializationManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace kolbrix {
namespace {

using namespace SerializationManager;
using StoredValuesTest = EngineTest;

TEST_F(StoredValuesTest, APreferencesDefaultIsForAMissingKeyOnly) {
    EXPECT_FALSE(PrefsHelper::GetBool("flag"));
    EXPECT_TRUE(PrefsHelper::GetBool("flag", true));
    PrefsHelper::SetBool("flag", true);
    EXPECT_EQ(Preferences::Get().GetFloat("flag"), 1.0F);
    EXPECT_TRUE(PrefsHelper::GetBool("flag"));
    // Shows that the key's presence decides, not its value: 0.5 reads as false even with a default
    // of true, and further down as the integer 0 instead of 7.
    PrefsHelper::SetFloat("flag", 0.5F);
    EXPECT_FALSE(PrefsHelper::GetBool("flag", true));

    EXPECT_EQ(PrefsHelper::GetInt("step", 7), 7);
    EXPECT_EQ(PrefsHelper::GetInt("flag", 7), 0);
    EXPECT_EQ(PrefsHelper::GetString("name", "none"), "none");
    PrefsHelper::SetString("name", "");
    EXPECT_EQ(PrefsHelper::GetString("name", "none"), "");
}

TEST_F(StoredValuesTest, ValueFilesKeepTheirFormat) {
    // Both records are compared whole, so a change of a single character in what the writer
    // produces fails here.
    EXPECT_EQ(SerializeToString("hi"), "AAEAAAD/////AQAAAAAAAAAGAQAAAAJoaQs=");
    EXPECT_EQ(SerializeToString(5), "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAUAAAAL");

    EXPECT_EQ(ReadFileString("value", "none"), "none");
    // Covers each kind of value at an awkward size: a string too long for a one-byte length, a
    // letter outside ASCII, a negative number, and 1L << 40, which does not fit in 32 bits.
    for (const PlainValue& value :
         {PlainValue(std::string(20000, 'x')), {"ñ"}, {-3}, {true}, {0.5F}, {0.1}, {1L << 40}}) {
        SaveFile("value", value);
        EXPECT_EQ(ReadFileObject("value", 0), value);
        EXPECT_EQ(DeserializeFromStream(SerializeToStream(value)), value);
    }
}

TEST_F(StoredValuesTest, ADamagedValueOrAPathForANameIsAnError) {
    const std::string whole = WriteValueRecord("text");
    // Cuts the record at every point, from nothing at all to one character short, and no cut may
    // pass for a shorter value.
    for (std::size_t kept = 0; kept < whole.size(); ++kept) {
        EXPECT_THROW(ReadValueRecord(whole.substr(0, kept)), SerializationError) << kept;
    }
    // The length byte 4 stands right before the text. In its place come a length of 2147483647 in
    // 7-bit groups, a length whose groups do not end within its six bytes, and 1, which leaves
    // "ext" over.
    const std::size_t lengthAt = whole.find("\x04text");
    for (const char* length : {"\xFF\xFF\xFF\xFF\x07", "\xFF\xFF\xFF\xFF\xFF\xFF", "\x01"}) {
        EXPECT_THROW(ReadValueRecord(std::string(whole).replace(lengthAt, 1, length)), SerializationError);
    }
    std::string otherClass = WriteValueRecord(5);
    // "Shell" has five letters like "Int32", so all lengths in the record stay right and only the
    // class name is wrong.
    EXPECT_THROW(ReadValueRecord(otherClass.replace(otherClass.find("Int32"), 5, "Shell")), SerializationError);

    SaveFile("value", 5);
    // The default covers a missing file only; a stored 5 asked for as a bool is an error.
    EXPECT_THROW(ReadFileBool("value", false), SerializationError);
    ASSERT_TRUE(ReplaceFile(dataFolder.Path() + "/value.dat", "not Base64!"));
    EXPECT_THROW(ReadFileInt("value", 0), SerializationError);
    EXPECT_THROW(SaveFile("../escape", 1), SerializationError);
}

TEST_F(StoredValuesTest, DigestsAndRandomWords) {
    EXPECT_EQ(Md5Encrypter("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_THAT(GenerateRandomWord(8), testing::MatchesRegex("[A-Za-z0-9]{8}"));
    EXPECT_EQ(GenerateRandomWord(-1), "");
}

}  // namespace
}  // namespace kolbrix
