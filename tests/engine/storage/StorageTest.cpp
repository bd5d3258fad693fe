#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LogCheckpointer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoreSql.h"
#include "support/EngineTest.h"
#include "support/StoreFiles.h"
#include "support/TestDisk.h"

namespace kolbrix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    /// Asks the file as an outside tool would, while the game has it open.
    std::string Ask(const char* sql, const char* file = "preferences.db") const {
        sqlite3* database = nullptr;
        sqlite3_open(PathOf(file).c_str(), &database);
        std::string answer;
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) += std::string(values[0]) + ';';
            return 0;
        };
        sqlite3_exec(database, sql, keep, &answer, nullptr);
        sqlite3_close(database);
        return answer;
    }
};

TEST_F(StorageTest, ValuesAreWrittenThroughWithTheirTypesAndSurviveARelaunch) {
    const std::string hostile("'); DROP TABLE preferences;--\0ñ", 32);
    ASSERT_TRUE(Preferences::Get().Apply({{"a", -7}, {"b", 1.0F}, {"c", "12"}, {"d", ""}, {hostile, hostile}}));
    EXPECT_EQ(Ask("SELECT typeof(value) FROM preferences WHERE key >= 'a' ORDER BY key"), "integer;real;text;text;");
    EXPECT_EQ(Ask("PRAGMA journal_mode"), "wal;");

    Relaunch();
    Preferences& preferences = Preferences::Get();
    EXPECT_EQ(preferences.GetInt("a"), -7);
    EXPECT_EQ(preferences.GetFloat("b"), 1.0F);
    EXPECT_EQ(preferences.GetString("d", "missing"), "");
    EXPECT_EQ(preferences.GetString(hostile), hostile);
    EXPECT_EQ(preferences.GetInt("c", 5), 5) << "a text is no number";

    preferences.DeleteKey("a");
    EXPECT_FALSE(preferences.HasKey("a"));
    EXPECT_TRUE(preferences.HasKey("b"));
    preferences.DeleteAll();
    EXPECT_FALSE(preferences.HasKey("b"));
    EXPECT_EQ(Ask("SELECT count(*) FROM preferences", "preferences-copy.db"), "0;") << "the copy is emptied with it";
}

TEST_F(StorageTest, AFailedWriteSaysSoAndChangesNothing) {
    Preferences& preferences = Preferences::Get();
    preferences.SetInt("gold", 1);
    preferences.FailWrites(true);
    EXPECT_FALSE(preferences.SetInt("gold", 2));
    EXPECT_FALSE(preferences.DeleteAll());
    EXPECT_FALSE(preferences.Apply({{"gold", 3}}));
    preferences.FailWrites(false);

    Ask("CREATE TRIGGER trip BEFORE INSERT ON preferences WHEN NEW.key = 'bad' BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(preferences.Apply({{"gold", 4}, {"bad", 0}}));
    EXPECT_EQ(preferences.GetInt("gold"), 1);
    EXPECT_TRUE(preferences.Apply({{"gold", std::nullopt}, {"gems", 5}}));
    EXPECT_EQ(Ask("SELECT key FROM preferences"), "gems;");
}

TEST_F(StorageTest, AFailedWriteIsReportedOnceWithItsCause) {
    using enum Preferences::WriteFailure;
    Preferences& preferences = Preferences::Get();
    std::vector<Preferences::WriteFailure> heard;
    const Object owner;
    preferences.onWriteFailed.Add(&owner, [&](Preferences::WriteFailure cause) { heard.push_back(cause); });

    const std::pair<int, Preferences::WriteFailure> kCauses[] = {{SQLITE_FULL, Full},
                                                                 {SQLITE_READONLY, NotWritable},
                                                                 {SQLITE_READONLY_DBMOVED, NotWritable},
                                                                 {SQLITE_CANTOPEN, NotWritable},
                                                                 {SQLITE_IOERR_WRITE, NotWritable},
                                                                 {SQLITE_PERM, NotWritable},
                                                                 {SQLITE_CORRUPT, Damaged},
                                                                 {SQLITE_CORRUPT_INDEX, Damaged},
                                                                 {SQLITE_NOTADB, Damaged},
                                                                 {SQLITE_BUSY, Other}};
    for (const auto& [code, cause] : kCauses) {
        SCOPED_TRACE(sqlite3_errstr(code));
        heard.clear();
        preferences.FailWritesWith(code);
        EXPECT_FALSE(preferences.Apply({{"gold", 2}, {"gems", 3}}));
        EXPECT_THAT(heard, testing::ElementsAre(cause)) << "once for the whole transaction";
    }
    preferences.FailWritesWith(SQLITE_OK);
    heard.clear();
    EXPECT_TRUE(preferences.SetInt("gold", 4));
    EXPECT_THAT(heard, testing::IsEmpty());

    // A refusal of SQLite's own is reported with its own code.
    Ask("CREATE TRIGGER trip BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_FALSE(preferences.SetInt("gold", 5));
    EXPECT_THAT(heard, testing::ElementsAre(Other));
}

// Each file's log commits on its own, the store's first, so that one commit can reach the store and not its copy.
TEST_F(StorageTest, AWriteTheStoreKeptStandsWhenTheCopysHalfFailsAndTheCopyCatchesUp) {
    constexpr const char* kGems = "SELECT value FROM preferences WHERE key = 'gems'";
    constexpr const char* kCopy = "preferences-copy.db";
    constexpr const char* kSequence = "SELECT sequence FROM stamp";
    TestDisk::Install();
    Relaunch();
    std::vector<Preferences::WriteFailure> heard;
    const Object owner;
    Preferences::Get().onWriteFailed.Add(&owner, [&](Preferences::WriteFailure cause) { heard.push_back(cause); });
    ASSERT_TRUE(Preferences::Get().SetInt("gems", 77));

    TestDisk::FailLog(kCopy, SQLITE_FULL);
    EXPECT_TRUE(Preferences::Get().SetInt("gems", 157)) << "the store holds it";
    EXPECT_EQ(Preferences::Get().GetInt("gems"), 157);
    EXPECT_EQ(Ask(kGems) + Ask(kGems, kCopy), "157;77;");
    EXPECT_THAT(heard, testing::IsEmpty()) << "nothing was lost";

    TestDisk::FailLog("preferences.db", SQLITE_FULL);
    EXPECT_FALSE(Preferences::Get().Apply({{"gems", 200}, {"gold", 1}}));
    EXPECT_THAT(heard, testing::ElementsAre(Preferences::WriteFailure::Full));
    EXPECT_EQ(Ask(kGems) + Ask(kGems, kCopy), "157;77;");

    // The next write that goes through brings the copy up to date, with the same count as the store.
    TestDisk::Heal();
    EXPECT_TRUE(Preferences::Get().SetInt("gold", 5));
    EXPECT_EQ(Ask("SELECT group_concat(key || value) FROM (SELECT * FROM preferences ORDER BY key)", kCopy),
              "gems157,gold5;");
    EXPECT_EQ(Ask(kSequence, kCopy), Ask(kSequence));

    // Or the next start does, when the game ends first.
    TestDisk::FailLog(kCopy, SQLITE_FULL);
    EXPECT_TRUE(Preferences::Get().SetInt("gems", 237));
    TestDisk::Heal();
    Relaunch();
    EXPECT_EQ(Preferences::Get().GetInt("gems"), 237);
    EXPECT_EQ(Ask(kGems, kCopy), "237;");
    EXPECT_EQ(Ask(kSequence, kCopy), Ask(kSequence));
}

// A copy that cannot be written fails every save of the run, which would fill the log.
TEST_F(StorageTest, EachCauseOfTheCopysFailuresIsLoggedOnceUntilTheCopyHoldsTheSaveAgain) {
    TestDisk::Install();
    Relaunch();
    const auto warningsOverThreeSaves = [] {
        testing::internal::CaptureStderr();
        for (const int gems : {1, 2, 3}) EXPECT_TRUE(Preferences::Get().SetInt("gems", gems));
        const std::string logged = testing::internal::GetCapturedStderr();
        std::size_t count = 0;
        for (auto at = logged.find("cannot write the copy"); at != std::string::npos;
             at = logged.find("cannot write the copy", at + 1)) {
            ++count;
        }
        return count;
    };
    TestDisk::FailLog("preferences-copy.db", SQLITE_FULL);
    EXPECT_EQ(warningsOverThreeSaves(), 1);
    TestDisk::FailLog("preferences-copy.db", SQLITE_IOERR_WRITE);
    EXPECT_EQ(warningsOverThreeSaves(), 1) << "another cause";
    TestDisk::Heal();
    EXPECT_EQ(warningsOverThreeSaves(), 0);
    TestDisk::FailLog("preferences-copy.db", SQLITE_FULL);
    EXPECT_EQ(warningsOverThreeSaves(), 1) << "the copy had caught up in between";
    TestDisk::Heal();
}

// Whatever stops the copy's half before it commits, the save is made: the store holds it, and the copy is made whole
// from the store, at once when it was damaged, or by the first save after another program has let go of it.
TEST_F(StorageTest, ASaveIsMadeWhateverStopsTheCopysHalfAndTheCopyCatchesUp) {
    constexpr const char* kCopy = "preferences-copy.db";
    constexpr const char* kGems = "SELECT value FROM preferences WHERE key = 'gems'";
    constexpr const char* kSequence = "SELECT sequence FROM stamp";
    sqlite3* holder = nullptr;
    const auto overwrite = [&](const std::string& file, std::streamoff from, std::streamoff bytes) {
        std::fstream content(PathOf(file), std::ios::in | std::ios::out | std::ios::binary);
        content.seekp(from);
        content << std::string(static_cast<std::size_t>(bytes), '\x5A');
    };
    const struct {
        const char* fault;
        std::function<void()> spoil;
        std::function<void()> mend;
        std::ptrdiff_t setAside;
    } kFaults[] = {
        {"held by another program",
         [&] {
             sqlite3_open(PathOf(kCopy).c_str(), &holder);
             ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         [&] { sqlite3_close(std::exchange(holder, nullptr)); }, 0},
        {"with its second page overwritten", [&] { overwrite(kCopy, 4096, 4096); }, [] {}, 1},
        {"with all but its first page overwritten, and its log and index",
         [&] {
             ASSERT_TRUE(Preferences::Get().SetString("profile", std::string(20000, 'p')));
             const std::string copy(kCopy);
             for (const std::string& file : {copy, copy + "-wal", copy + "-shm"}) {
                 const auto from = file == copy ? 4096 : 0;
                 overwrite(file, from, static_cast<std::streamoff>(fs::file_size(PathOf(file))) - from);
             }
         },
         [] {}, 1},
    };
    const auto setAside = [&] {
        return std::ranges::count_if(fs::directory_iterator(dataFolder.Path()), [](const fs::directory_entry& entry) {
            return entry.path().filename().string().starts_with(std::string(kCopy) + ".set-aside-");
        });
    };
    for (const auto& [fault, spoil, mend, expectedAside] : kFaults) {
        SCOPED_TRACE(fault);
        const auto asideBefore = setAside();
        ASSERT_TRUE(Preferences::Get().SetInt("gems", 77));
        Relaunch();
        std::vector<Preferences::WriteFailure> heard;
        const Object owner;
        Preferences::Get().onWriteFailed.Add(&owner, [&](Preferences::WriteFailure cause) { heard.push_back(cause); });
        spoil();
        for (const int gems : {100, 101, 102}) EXPECT_TRUE(Preferences::Get().SetInt("gems", gems)) << gems;
        EXPECT_EQ(Ask(kGems), "102;");
        EXPECT_THAT(heard, testing::IsEmpty()) << "the player has lost nothing";
        EXPECT_EQ(setAside() - asideBefore, expectedAside);
        // A start that cannot bring the copy up to date goes on all the same.
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gems"), 102);

        mend();
        EXPECT_TRUE(Preferences::Get().SetInt("gold", 1));
        EXPECT_EQ(Ask(kGems, kCopy), "102;");
        EXPECT_EQ(Ask(kSequence, kCopy), Ask(kSequence));
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gems"), 102);
        EXPECT_FALSE(Preferences::Get().RestoredFrom());
        EXPECT_EQ(setAside() - asideBefore, expectedAside) << "the copy is sound";
    }
}

// Where the copy's half fails as a damaged file would, the copy is set aside only where it is damaged, by the same
// whole check as the start's: an index that misses keys is damage too.
TEST_F(StorageTest, ACopyWhoseIndexMissesAKeyIsSetAsideWhenItsHalfFails) {
    constexpr const char* kCopy = "preferences-copy.db";
    TestDisk::Install();
    Relaunch();
    ASSERT_TRUE(Preferences::Get().SetInt("gems", 77));
    Relaunch();
    TamperWithTheIndexOfKeys(PathOf(kCopy), "gems", "gemz");
    TestDisk::FailLog(kCopy, SQLITE_CORRUPT);
    EXPECT_TRUE(Preferences::Get().SetInt("gems", 100));
    TestDisk::Heal();
    const auto setAside =
        std::ranges::count_if(fs::directory_iterator(dataFolder.Path()), [](const fs::directory_entry& entry) {
            return entry.path().filename().string().starts_with(std::string(kCopy) + ".set-aside-");
        });
    EXPECT_EQ(setAside, 1);
    EXPECT_TRUE(Preferences::Get().SetInt("gems", 101));
    EXPECT_EQ(Ask("SELECT value FROM preferences WHERE key = 'gems'", kCopy), "101;");
}

// A checkpoint syncs the log, and the database file too once it has caught up with the log; a commit syncs neither.
// A save that waited for those syncs would be the slowest of all.
TEST_F(StorageTest, TheLogsAreCheckpointedBesideTheSavesAndNeverInOne) {
    TestDisk::Install();
    Relaunch();
    Preferences::Get();  // creating the files syncs them too
    const std::string kFiles[] = {"preferences.db", "preferences-copy.db"};
    for (const std::string& file : kFiles) {
        TestDisk::TakeSyncs(file);
        TestDisk::TakeSyncs(file + "-wal");
    }
    std::map<std::string, int> checkpoints;
    const auto takeCheckpoints = [&] {
        for (const std::string& file : kFiles) {
            if (const int synced = TestDisk::TakeSyncs(file + "-wal").elsewhere) checkpoints[file] += synced;
        }
    };

    // Another program reading the store holds its log back, and the copy's is checkpointed all the same.
    sqlite3* reader = nullptr;
    sqlite3_open(PathOf("preferences.db").c_str(), &reader);
    for (int i = 0; i < 400; ++i) {
        if (i == 200) sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM preferences;", nullptr, nullptr, nullptr);
        // About a profile's size, and another text each time, so that every page of it is written again.
        ASSERT_TRUE(Preferences::Get().SetString("profile", std::string(30000, static_cast<char>('a' + i % 26))));
        for (const std::string& file : kFiles) ASSERT_EQ(TestDisk::TakeSyncs(file).here, 0) << file << ", save " << i;
        takeCheckpoints();
    }
    // Each log holds about 4000 frames by now, and has been checkpointed, or soon will be.
    for (int wait = 0; wait < 100 && checkpoints.size() < 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        takeCheckpoints();
    }
    sqlite3_close(reader);
    EXPECT_THAT(checkpoints, testing::SizeIs(2));
}

// The copy's log goes on being checkpointed once a damaged copy has been set aside: into the new copy, and never into
// what was set aside, which stays as it was found.
TEST_F(StorageTest, ACopyWrittenAfreshAtRunTimeIsCheckpointedInPlaceOfTheOneSetAside) {
    const std::string copy = PathOf("preferences-copy.db");
    Preferences::Get();
    // A checkpoint that meets the copy's half of a save leaves the pages that it rewrites for the next one, so the log
    // is asked for several times.
    const auto saveUntilCheckpointed = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto size = fs::file_size(copy);
        for (int i = 0; i < 600 && fs::file_size(copy) == size; ++i) {
            ASSERT_TRUE(Preferences::Get().SetString("profile", std::string(30000, static_cast<char>('a' + i % 26))));
        }
        for (int wait = 0; wait < 100 && fs::file_size(copy) == size; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_GT(fs::file_size(copy), size) << "the copy's log has been copied into it";
    };
    saveUntilCheckpointed("before the damage");
    // Its pages are in its log as well as in the file.
    for (const std::string& file : {copy, copy + "-wal", copy + "-shm"}) {
        const auto from = file == copy ? 4096 : 0;
        std::fstream content(file, std::ios::in | std::ios::out | std::ios::binary);
        content.seekp(from);
        content << std::string(fs::file_size(file) - from, '\x5A');
    }
    ASSERT_TRUE(Preferences::Get().SetInt("gems", 100));
    std::map<fs::path, std::string> setAside;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
        const fs::path& file = entry.path();
        if (file.filename().string().find(".set-aside-") == std::string::npos) continue;
        std::ifstream content(file, std::ios::binary);
        setAside[file] = {std::istreambuf_iterator<char>(content), {}};
    }
    ASSERT_THAT(setAside, testing::Not(testing::IsEmpty()));

    saveUntilCheckpointed("after the damage");
    for (const auto& [file, content] : setAside) {
        std::ifstream now(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(now), {}), content) << file;
    }
}

// A folder whose name starts like an address that SQLite knows holds a file like any other, for the checkpoints too.
TEST(LogCheckpointerTest, CheckpointsAFileWhosePathStartsLikeAnAddress) {
    const TemporaryFolder here;
    const fs::path before = fs::current_path();
    fs::current_path(here.Path());
    fs::create_directory("file:saves?old");
    const std::string path = "file:saves?old/preferences.db";
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(SqlitePath(path).c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE t(x);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO t SELECT randomblob(3000) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto size = fs::file_size(path);
    {
        LogCheckpointer checkpointer({path});
        checkpointer.Committed(0, 1000);
        for (int wait = 0; wait < 100 && fs::file_size(path) == size; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_GT(fs::file_size(path), size) << "the log has been copied into the file";
    sqlite3_close(writer);
    fs::current_path(before);
}

TEST_F(StorageTest, AFolderThatIsTakenUnusableOrDamagedIsRefusedByName) {
    Preferences::Get();
    EXPECT_THAT([&] { Preferences second(dataFolder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));

    ASSERT_TRUE(ReplaceFile(PathOf("file"), "not a folder"));
    EXPECT_THAT([&] { Preferences below(PathOf("file/x")); }, ThrowsMessage<FatalError>(HasSubstr(PathOf("file/x"))));

    ASSERT_TRUE(ReplaceFile(PathOf("bad/preferences.db"), std::string(4096, 'x')));
    EXPECT_THAT([&] { Preferences damaged(PathOf("bad")); }, ThrowsMessage<FatalError>(HasSubstr("preferences.db")));
}

TEST_F(StorageTest, TheLockStaysWithTheFolderWhateverIsRemovedFromIt) {
    Preferences::Get().SetInt("gold", 1);
    ASSERT_TRUE(ReplaceFile(PathOf("lock"), ""));  // as an older version left it
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        std::filesystem::remove_all(entry.path());
    }
    EXPECT_THAT([&] { Preferences second(dataFolder.Path()); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
    try {
        DataFolderLock second(dataFolder.Path());
        ADD_FAILURE() << "a second lock was granted";
    } catch (const FatalError& refusal) {
        EXPECT_EQ(refusal.Cause(), FatalCause::FolderInUse);
        EXPECT_EQ(refusal.Place(), dataFolder.Path());
    }

    engine.reset();
    EXPECT_NO_THROW(DataFolderLock after(dataFolder.Path())) << "the lock ends with the copy that held it";
}

TEST_F(StorageTest, AFileThatCannotBeReplacedKeepsItsOldContent) {
    ASSERT_TRUE(ReplaceFile(PathOf("state"), "a longer first"));
    ASSERT_TRUE(ReplaceFile(PathOf("state"), "second"));
    std::filesystem::create_directory(PathOf("state.new"));
    EXPECT_FALSE(ReplaceFile(PathOf("state"), "third"));

    std::string content;
    std::getline(std::ifstream(PathOf("state")), content);
    EXPECT_EQ(content, "second");
}

}  // namespace
}  // namespace kolbrix
