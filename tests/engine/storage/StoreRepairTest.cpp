#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <thread>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoreRepair.h"
#include "support/EngineTest.h"
#include "support/StoreFiles.h"
#include "support/TestDisk.h"

namespace kolbrix {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kGold = 1180;
// Long enough to spill over several pages, as a profile does.
const std::string kProfile(60000, 'p');

void RunSql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

void Overwrite(const std::string& path, std::streamoff offset, int count) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    std::mt19937 random(static_cast<unsigned>(offset));
    for (int i = 0; i < count; ++i) file.put(static_cast<char>(random()));
}

bool IsFile(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

/// Changes bytes inside a value, where SQLite's own checks cannot see it.
void Tamper(const std::string& path, const std::string& from, const std::string& to) {
    std::string content = Read(path);
    const std::size_t at = content.find(from);
    ASSERT_NE(at, std::string::npos) << path;
    content.replace(at, from.size(), to);
    Write(path, content);
}

std::string Stamp(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT store || ' ' || coalesce(digest, 'none') FROM stamp", -1, &statement, nullptr);
    std::string stamp =
        sqlite3_step(statement) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return stamp;
}

FatalCause CauseOfStart() {
    try {
        Preferences::Get();
    } catch (const FatalError& error) {
        return error.Cause();
    }
    return FatalCause::Other;
}

class StoreRepairTest : public EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return dataFolder.Path() + "/" + name; }

    /// A player who has come some way, then closes the game. The failed write must not reach the copy either.
    void SaveProgressAndClose() {
        Preferences& preferences = Preferences::Get();
        ASSERT_TRUE(preferences.Apply({{"profile", kProfile}, {"gold", kGold}, {"rate", 0.5F}, {"gone", 1}}));
        ASSERT_TRUE(preferences.DeleteKey("gone"));
        preferences.FailWrites(true);
        EXPECT_FALSE(preferences.SetInt("gold", 0));
        engine.reset();
    }

    /// The same, in a folder that the case before has left nothing in.
    void SaveProgressInAnEmptyFolderAndClose() {
        engine.reset();
        fs::remove_all(dataFolder.Path());
        Relaunch();
        SaveProgressAndClose();
    }

    void ExpectProgress() {
        Preferences& preferences = Preferences::Get();
        EXPECT_EQ(preferences.GetString("profile"), kProfile);
        EXPECT_EQ(preferences.GetInt("gold"), kGold);
        EXPECT_EQ(preferences.GetFloat("rate"), 0.5F);
        EXPECT_FALSE(preferences.HasKey("gone"));
    }

    /// The names of what was moved aside, without their dates.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename().string();
            if (const auto at = name.find(".set-aside-"); at != std::string::npos) names.push_back(name.substr(0, at));
        }
        std::ranges::sort(names);
        return names;
    }
};

struct Damage {
    const char* name;
    std::function<void(const std::string& store)> apply;
};

const Damage kDamages[] = {
    {"Text", [](const std::string& store) { Write(store, "gold: 1180\ngems: 80\n"); }},
    {"Empty", [](const std::string& store) { fs::resize_file(store, 0); }},
    {"CutTo100Bytes", [](const std::string& store) { fs::resize_file(store, 100); }},
    {"CutTo50KB", [](const std::string& store) { fs::resize_file(store, 50000); }},
    {"HeaderOverwritten", [](const std::string& store) { Overwrite(store, 0, 100); }},
    {"MadeAFolder",
     [](const std::string& store) {
         fs::remove(store);
         fs::create_directory(store);
     }},
    {"FirstTablePage", [](const std::string& store) { Overwrite(store, 4096, 300); }},
    {"LaterPage", [](const std::string& store) { Overwrite(store, 6 * 4096, 500); }},
    {"Deleted", [](const std::string& store) { fs::remove(store); }},
};

class DamagedStoreTest : public StoreRepairTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndRebuiltFromTheCopyWhichIsToldUntilForgotten) {
    SaveProgressAndClose();
    GetParam().apply(PathOf(kStoreFile));
    Relaunch();

    ExpectProgress();
    const std::optional<DateTime> restoredFrom = Preferences::Get().RestoredFrom();
    ASSERT_TRUE(restoredFrom);
    EXPECT_EQ(restoredFrom->Format("yyyy-MM-dd HH:mm"), "2027-03-04 10:00");
    const bool wasThere = std::string(GetParam().name) != "Deleted";
    EXPECT_EQ(SetAside(), wasThere ? std::vector<std::string>{kStoreFile} : std::vector<std::string>{});

    Relaunch();
    EXPECT_TRUE(Preferences::Get().RestoredFrom()) << "still to be told";
    EXPECT_TRUE(Preferences::Get().ForgetRestore());
    Relaunch();
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
    EXPECT_EQ(SetAside().size(), wasThere ? 1U : 0U) << "the rebuilt store is sound";
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// A new player's store in the middle of its first transaction: played back over ours, it would empty it.
std::string StaleJournal(const std::string& folder) {
    const std::string other = folder + "/other.db";
    sqlite3* database = nullptr;
    sqlite3_open(other.c_str(), &database);
    sqlite3_exec(database,
                 "PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF;"
                 "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                 "BEGIN; INSERT INTO preferences VALUES('profile', zeroblob(50000));",
                 nullptr, nullptr, nullptr);
    std::string journal = Read(other + "-journal");
    sqlite3_close(database);
    return journal;
}

TEST_F(StoreRepairTest, AJournalOrLogFromElsewhereIsSetAsideUnplayed) {
    SaveProgressAndClose();
    const TemporaryFolder elsewhere;
    const std::string journal = StaleJournal(elsewhere.Path());
    ASSERT_GT(journal.size(), 4096U);
    Write(PathOf(kStoreFile) + "-journal", journal);
    Relaunch();
    ExpectProgress();
    EXPECT_EQ(SetAside(), std::vector<std::string>{std::string(kStoreFile) + "-journal"});
    // The player is told, as the folder was meddled with, though their save stands as it was.
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
    ASSERT_TRUE(Preferences::Get().ForgetRestore());

    // Another player's game, caught while its log holds their progress.
    std::string log;
    std::string copyLog;
    {
        Preferences theirs(elsewhere.Path());
        ASSERT_TRUE(theirs.Apply({{"profile", "theirs"}, {"gold", 3}}));
        log = Read(elsewhere.Path() + "/" + kStoreFile + "-wal");
        copyLog = Read(elsewhere.Path() + "/" + kStoreCopyFile + "-wal");
    }
    ASSERT_FALSE(log.empty());
    engine.reset();
    Write(PathOf(kStoreFile) + "-wal", log);
    Relaunch();
    ExpectProgress();
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
    ASSERT_TRUE(Preferences::Get().ForgetRestore());
    EXPECT_THAT(SetAside(), testing::Contains(std::string(kStoreFile) + "-wal"));

    // Both of their logs agree with each other; what gives them away is the id that our own files hold.
    engine.reset();
    Write(PathOf(kStoreFile) + "-wal", log);
    Write(PathOf(kStoreCopyFile) + "-wal", copyLog);
    Relaunch();
    ExpectProgress();
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
    EXPECT_THAT(SetAside(), testing::Contains(std::string(kStoreCopyFile) + "-wal"));
}

TEST_F(StoreRepairTest, ACopyThatIsDamagedOrBehindIsWrittenAfreshFromTheStore) {
    SaveProgressAndClose();
    Write(PathOf(kStoreCopyFile), "not a database");
    Relaunch();
    ExpectProgress();
    EXPECT_EQ(SetAside(), std::vector<std::string>{kStoreCopyFile});
    EXPECT_FALSE(Preferences::Get().RestoredFrom());

    // As a kill between the store's commit and the copy's leaves it.
    engine.reset();
    RunSql(PathOf(kStoreCopyFile), "UPDATE stamp SET sequence = sequence - 1; UPDATE preferences SET value = 0");
    Relaunch();
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom());

    engine.reset();
    Write(PathOf(kStoreFile), "gone");
    Relaunch();
    ExpectProgress();
}

// As a kill leaves the folder after one of the two logs was removed while the game ran: the other file alone holds the
// newest saves, and they are what the player gets back.
TEST_F(StoreRepairTest, TheFileThatKeptItsLogHoldsTheNewestSaves) {
    for (const char* lost : {kStoreCopyFile, kStoreFile}) {
        SCOPED_TRACE(lost);
        SaveProgressAndClose();
        Relaunch();
        Preferences& preferences = Preferences::Get();
        for (int save = 0; save < 3; ++save) ASSERT_TRUE(preferences.SetInt("gold", kGold + 1 + save));
        std::map<std::string, std::string> killed;
        for (const char* file : {kStoreFile, kStoreCopyFile}) {
            for (const std::string suffix : {"", "-wal", "-shm"}) killed[file + suffix] = Read(PathOf(file + suffix));
        }
        ASSERT_FALSE(killed[std::string(lost) + "-wal"].empty()) << "the saves are still in the logs";
        engine.reset();
        killed.erase(std::string(lost) + "-wal");
        for (const auto& [file, content] : killed) Write(PathOf(file), content);

        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gold"), kGold + 3);
        EXPECT_EQ(Preferences::Get().GetString("profile"), kProfile);
        ASSERT_TRUE(Preferences::Get().SetInt("gold", kGold));
        ASSERT_TRUE(Preferences::Get().ForgetRestore());
    }
}

TEST_F(StoreRepairTest, AStoreThatTheCopyContradictsIsRebuilt) {
    SaveProgressAndClose();
    RunSql(PathOf(kStoreFile), "UPDATE preferences SET value = 7 WHERE key = 'gold'");
    Relaunch();
    ExpectProgress();
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
}

// SQLite writes a real to fifteen digits, so a change in its last bit leaves its text as it was: the digest sees the
// bits.
TEST_F(StoreRepairTest, AStoreWhoseRealMovedByItsLastBitIsRebuilt) {
    Relaunch();
    ASSERT_TRUE(Preferences::Get().SetFloat("volume", 0.1F));
    engine.reset();
    RunSql(PathOf(kStoreFile), "UPDATE preferences SET value = value + 1e-17 WHERE key = 'volume'");
    Relaunch();
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
    EXPECT_EQ(Preferences::Get().GetFloat("volume"), 0.1F);
}

// Both files pass SQLite's checks and stand at the same count; only the digest in each file's stamp tells them apart.
TEST_F(StoreRepairTest, AtTheSameCountTheFileWhoseRowsDoNotMatchItsStampIsTheDamagedOne) {
    for (const char* tampered : {kStoreCopyFile, kStoreFile}) {
        SCOPED_TRACE(tampered);
        Relaunch();
        SaveProgressAndClose();
        Relaunch();
        ASSERT_TRUE(Preferences::Get().SetString("record", R"({"gold": 4321})"));
        engine.reset();
        Tamper(PathOf(tampered), R"("gold": 4321)", R"("gold": 9321)");

        Relaunch();
        ExpectProgress();
        EXPECT_EQ(Preferences::Get().GetString("record"), R"({"gold": 4321})");
        EXPECT_EQ(Preferences::Get().RestoredFrom().has_value(), std::string(tampered) == kStoreFile);
        EXPECT_EQ(SetAside(), std::vector<std::string>{tampered});
        ASSERT_TRUE(Preferences::Get().ForgetRestore());
        engine.reset();
        EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) {
            if (entry.path().string().find(".set-aside-") != std::string::npos) fs::remove(entry.path());
        }
    }
}

TEST_F(StoreRepairTest, AStoreFromBeforeTheDigestOpensAndGainsOne) {
    SaveProgressAndClose();
    for (const char* file : {kStoreFile, kStoreCopyFile}) {
        RunSql(PathOf(file), "ALTER TABLE stamp DROP COLUMN digest; UPDATE preferences SET value = 2 WHERE key = 'x'");
    }
    Relaunch();
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
    engine.reset();
    EXPECT_THAT(Stamp(PathOf(kStoreFile)), testing::Not(HasSubstr("none")));
    EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

// As when the player brings the save of another folder, or of another machine, into this one.
TEST_F(StoreRepairTest, AStoreWithAnotherIdThanItsCopyIsTheSaveAndTheCopyFollowsIt) {
    SaveProgressAndClose();
    const TemporaryFolder elsewhere;
    Relaunch();
    {
        Preferences theirs(elsewhere.Path());
        ASSERT_TRUE(theirs.Apply({{"profile", "moved"}, {"gold", 3}}));
    }
    engine.reset();
    fs::copy_file(elsewhere.Path() + "/" + kStoreFile, PathOf(kStoreFile), fs::copy_options::overwrite_existing);
    Relaunch();
    EXPECT_EQ(Preferences::Get().GetString("profile"), "moved");
    EXPECT_EQ(Preferences::Get().GetInt("gold"), 3);
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
    engine.reset();
    EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
    EXPECT_THAT(SetAside(), testing::IsEmpty());
}

// A start killed while it rebuilt the copy leaves a copy with its tables in its log and no stamp yet.
TEST_F(StoreRepairTest, AStartKilledWhileTheCopyWasRebuiltTellsThePlayerNothing) {
    SaveProgressAndClose();
    fs::remove(PathOf(kStoreCopyFile));
    sqlite3* copy = nullptr;
    sqlite3_open(PathOf(kStoreCopyFile).c_str(), &copy);
    sqlite3_db_config(copy, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(copy,
                 "PRAGMA journal_mode = WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                 "CREATE TABLE stamp(store TEXT NOT NULL, sequence INTEGER NOT NULL, saved TEXT NOT NULL, digest TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(copy);
    ASSERT_TRUE(fs::exists(PathOf(kStoreCopyFile) + "-wal"));

    Relaunch();
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
}

// Killed at the first write to a file that it makes, the start must leave nothing that the next one takes for damage:
// neither a new player's store that it would refuse, nor a copy that it would report as a spoilt save.
TEST_F(StoreRepairTest, AStartKilledWhileItMadeAFileLeavesNothingThatLooksDamaged) {
    const auto killedAtTheFirstWriteTo = [&](const char* file) {
        engine.reset();
        EXPECT_EXIT(
            {
                TestDisk::Install();
                TestDisk::KillAtFirstWrite(file);
                const Preferences preferences(dataFolder.Path());
                std::_Exit(0);
            },
            testing::KilledBySignal(SIGKILL), "");
        Relaunch();
    };
    engine.reset();
    fs::remove_all(dataFolder.Path());
    killedAtTheFirstWriteTo(kStoreFile);
    EXPECT_FALSE(Preferences::Get().HasKey("gold")) << "a new player's";

    SaveProgressAndClose();
    fs::remove(PathOf(kStoreCopyFile));
    killedAtTheFirstWriteTo(kStoreCopyFile);
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
    EXPECT_EQ(Stamp(PathOf(kStoreCopyFile)), Stamp(PathOf(kStoreFile))) << "the copy is made afresh";
}

// What the start writes to set the two files right can fail as any save can, and is told by its cause. A full disk
// fails the store's half of each commit, as it comes first.
TEST_F(StoreRepairTest, ARepairThatCannotBeWrittenIsToldByItsCause) {
    const struct {
        const char* repair;
        std::function<void()> damage;
    } kRepairs[] = {
        {"the copy written afresh", [&] { fs::remove(PathOf(kStoreCopyFile)); }},
        {"the store rebuilt from it", [&] { fs::resize_file(PathOf(kStoreFile), 0); }},
    };
    TestDisk::Install();
    for (const auto& [repair, damage] : kRepairs) {
        Relaunch();
        SaveProgressAndClose();
        damage();
        TestDisk::FailLog(kStoreFile, SQLITE_FULL);
        Relaunch();
        EXPECT_EQ(CauseOfStart(), FatalCause::DiskFull) << repair;
        TestDisk::Heal();
        Relaunch();
        ExpectProgress();
    }
}

// Another program's hold on the store, as a database tool takes one.
class Hold {
public:
    Hold(const std::string& path, const char* sql) {
        sqlite3_open(path.c_str(), &database_);
        EXPECT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { sqlite3_close(database_); }

private:
    sqlite3* database_ = nullptr;
};

constexpr const char* kExclusiveHold =
    "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM preferences";

TEST_F(StoreRepairTest, AStoreThatAnotherProgramHoldsIsToldAsInUseAndLeftAlone) {
    SaveProgressAndClose();
    for (const char* hold : {kExclusiveHold, "BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(hold);
        {
            const Hold other(PathOf(kStoreFile), hold);
            Relaunch();
            EXPECT_EQ(CauseOfStart(), FatalCause::StoreInUse);
        }
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        Relaunch();
        ExpectProgress();
        EXPECT_FALSE(Preferences::Get().RestoredFrom());
        engine.reset();
    }
}

// A hold that still lets the copy be read, but not written: the store cannot be rebuilt from it, and is not begun.
TEST_F(StoreRepairTest, NoStoreAndACopyThatAnotherProgramWritesAreToldAsInUseWithNothingMade) {
    SaveProgressAndClose();
    fs::remove(PathOf(kStoreFile));
    const std::string copy = Read(PathOf(kStoreCopyFile));
    {
        const Hold other(PathOf(kStoreCopyFile), "BEGIN IMMEDIATE");
        Relaunch();
        EXPECT_EQ(CauseOfStart(), FatalCause::StoreInUse);
        engine.reset();
    }
    EXPECT_FALSE(fs::exists(PathOf(kStoreFile)));
    EXPECT_FALSE(fs::exists(PathOf(std::string(kStoreFile) + ".new")));
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    EXPECT_TRUE(Read(PathOf(kStoreCopyFile)) == copy) << "untouched";
    Relaunch();
    ExpectProgress();
}

// Another program that has the store open and has changed it through the log: the log is that program's to write, and
// is neither taken for damage nor moved under it.
TEST_F(StoreRepairTest, AStoreThatAnotherProgramHasOpenAndChangedIsToldAsInUseAndLeftAlone) {
    SaveProgressAndClose();
    int changed[2];
    int done[2];
    ASSERT_EQ(pipe(changed), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(changed[0]);
        close(done[1]);
        sqlite3* database = nullptr;
        sqlite3_open(PathOf(kStoreFile).c_str(), &database);
        const int status =
            sqlite3_exec(database, "UPDATE preferences SET value = 7 WHERE key = 'gold'", nullptr, nullptr, nullptr);
        const char said = status == SQLITE_OK ? 'y' : 'n';
        char heard = 0;
        if (write(changed[1], &said, 1) != 1 || read(done[0], &heard, 1) < 0) _exit(1);
        _exit(0);
    }
    close(changed[1]);
    close(done[0]);
    char said = 0;
    ASSERT_EQ(read(changed[0], &said, 1), 1);
    ASSERT_EQ(said, 'y');
    Relaunch();
    EXPECT_EQ(CauseOfStart(), FatalCause::StoreInUse);
    engine.reset();
    EXPECT_THAT(SetAside(), testing::IsEmpty());
    EXPECT_TRUE(fs::exists(PathOf(std::string(kStoreFile) + "-wal")));
    close(done[1]);
    int status = 0;
    waitpid(other, &status, 0);
    close(changed[0]);
}

// A program that lets go of the store within the start's wait does not stop it.
TEST_F(StoreRepairTest, AStoreHeldForAMomentIsWaitedFor) {
    SaveProgressAndClose();
    for (const char* hold : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
        SCOPED_TRACE(hold);
        std::promise<void> holding;
        std::thread other([&] {
            const Hold held(PathOf(kStoreFile), hold);
            holding.set_value();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        });
        holding.get_future().wait();
        Relaunch();
        EXPECT_EQ(CauseOfStart(), FatalCause::Other) << "the start went through";
        other.join();
        ExpectProgress();
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        engine.reset();
    }
}

TEST_F(StoreRepairTest, ACopyThatIsALinkToTheStoreIsSetAsideAndWrittenAfresh) {
    SaveProgressAndClose();
    fs::remove(PathOf(kStoreCopyFile));
    fs::create_symlink(kStoreFile, PathOf(kStoreCopyFile));
    Relaunch();
    ExpectProgress();
    EXPECT_TRUE(Preferences::Get().SetInt("gold", kGold + 1));
    EXPECT_EQ(SetAside(), std::vector<std::string>{kStoreCopyFile});
    engine.reset();
    EXPECT_FALSE(fs::is_symlink(PathOf(kStoreCopyFile)));
    EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
}

// Where there was a save and neither file holds one, starting as a new player would lose it for good.
TEST_F(StoreRepairTest, BothFilesUnusableAreRefusedWithNothingMoved) {
    const std::function<void(const std::string&)> copyDamages[] = {
        [](const std::string& copy) { fs::resize_file(copy, 100); },
        [](const std::string& copy) { fs::resize_file(copy, 0); },
        [](const std::string& copy) { fs::remove(copy); },
    };
    SaveProgressAndClose();
    for (const auto& damage : copyDamages) {
        const std::string copy = Read(PathOf(kStoreCopyFile));
        fs::resize_file(PathOf(kStoreFile), 0);
        damage(PathOf(kStoreCopyFile));
        Relaunch();
        EXPECT_EQ(CauseOfStart(), FatalCause::StoreDamaged);
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        Write(PathOf(kStoreCopyFile), copy);
    }
    // A first start killed before its first save left no copy at all, and the player is still a new one.
    engine.reset();
    fs::remove_all(dataFolder.Path());
    Relaunch();
    Preferences::Get();
    engine.reset();
    fs::remove(PathOf(kStoreCopyFile));
    Relaunch();
    EXPECT_FALSE(Preferences::Get().HasKey("gold"));
}

TEST_F(StoreRepairTest, AStoreWithNoSoundCopyToTurnToIsRefused) {
    SaveProgressAndClose();
    Write(PathOf(kStoreFile), "gone");
    Write(PathOf(kStoreCopyFile), "gone too");
    Relaunch();
    EXPECT_THAT([&] { Preferences::Get(); }, ThrowsMessage<FatalError>(HasSubstr(PathOf(kStoreFile))));
    EXPECT_EQ(Read(PathOf(kStoreFile)), "gone") << "nothing is moved while there is nothing to restore";
}

void FlipByte(const std::string& path, std::streamoff offset) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(offset);
    const int byte = file.get();
    file.seekp(offset);
    file.put(static_cast<char>(byte ^ 0xff));
}

void SetByte(const std::string& path, std::streamoff offset, unsigned char value) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.put(static_cast<char>(value));
}

/// What the start makes of one file, made for real.
enum class FileIs { Sound, Absent, Damaged, Held };

struct Pair {
    FileIs store;
    FileIs copy;
    enum Outcome { Progress, NewPlayer, Refused } outcome;
    /// The player is told that the save was restored.
    bool told = false;
    std::vector<std::string> setAside = {};
    FatalCause cause = FatalCause::Other;
};

// The start's whole table: what each verdict of the store, against each of the copy's, keeps, sets aside and tells.
const Pair kPairs[] = {
    {FileIs::Sound, FileIs::Sound, Pair::Progress},
    {FileIs::Sound, FileIs::Absent, Pair::Progress},
    {FileIs::Sound, FileIs::Damaged, Pair::Progress, false, {kStoreCopyFile}},
    {FileIs::Sound, FileIs::Held, Pair::Progress},
    {FileIs::Absent, FileIs::Sound, Pair::Progress, true},
    {FileIs::Absent, FileIs::Absent, Pair::NewPlayer},
    {FileIs::Absent, FileIs::Damaged, Pair::Refused, false, {}, FatalCause::StoreDamaged},
    {FileIs::Absent, FileIs::Held, Pair::Refused, false, {}, FatalCause::StoreInUse},
    {FileIs::Damaged, FileIs::Sound, Pair::Progress, true, {kStoreFile}},
    {FileIs::Damaged, FileIs::Absent, Pair::Refused, false, {}, FatalCause::StoreDamaged},
    {FileIs::Damaged, FileIs::Damaged, Pair::Refused, false, {}, FatalCause::StoreDamaged},
    {FileIs::Damaged, FileIs::Held, Pair::Refused, false, {}, FatalCause::StoreInUse},
    {FileIs::Held, FileIs::Sound, Pair::Refused, false, {}, FatalCause::StoreInUse},
};

TEST_F(StoreRepairTest, TheStartDecidesFromTheVerdictsOfTheStoreAndTheCopy) {
    const std::map<FileIs, const char*> names = {
        {FileIs::Sound, "sound"}, {FileIs::Absent, "absent"}, {FileIs::Damaged, "damaged"}, {FileIs::Held, "held"}};
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(std::string("store ") + names.at(pair.store) + ", copy " + names.at(pair.copy));
        SaveProgressInAnEmptyFolderAndClose();
        std::vector<std::unique_ptr<Hold>> holds;
        std::map<std::string, std::string> before;
        for (const auto& [file, is] : {std::pair{kStoreFile, pair.store}, std::pair{kStoreCopyFile, pair.copy}}) {
            if (is == FileIs::Absent) fs::remove(PathOf(file));
            if (is == FileIs::Damaged) Overwrite(PathOf(file), 6 * 4096, 500);
            if (is == FileIs::Held) holds.push_back(std::make_unique<Hold>(PathOf(file), kExclusiveHold));
            if (is != FileIs::Absent) before[file] = Read(PathOf(file));
        }
        Relaunch();
        if (pair.outcome == Pair::Refused) {
            EXPECT_EQ(CauseOfStart(), pair.cause);
            holds.clear();
            EXPECT_THAT(SetAside(), testing::IsEmpty());
            for (const auto& [file, content] : before)
                EXPECT_TRUE(Read(PathOf(file)) == content) << file << " is untouched";
            continue;
        }
        testing::internal::CaptureStderr();
        Preferences& preferences = Preferences::Get();
        const std::string log = testing::internal::GetCapturedStderr();
        if (pair.outcome == Pair::Progress) ExpectProgress();
        if (pair.outcome == Pair::NewPlayer) {
            EXPECT_FALSE(preferences.HasKey("gold"));
        }
        EXPECT_EQ(preferences.RestoredFrom().has_value(), pair.told);
        EXPECT_EQ(SetAside(), pair.setAside);
        EXPECT_TRUE(preferences.SetInt("gold", kGold + 1)) << "the store takes saves";
        if (pair.copy == FileIs::Held) {
            EXPECT_THAT(log, testing::MatchesRegex("[^\n]*" + PathOf(kStoreCopyFile) + " now: [^\n]*locked[^\n]*\n"))
                << "one warning says why the copy is behind";
            EXPECT_TRUE(Read(PathOf(kStoreCopyFile)) == before[kStoreCopyFile]) << "the copy is left as it is";
            // The first save once the other program lets go brings the copy up to date.
            holds.clear();
            EXPECT_TRUE(preferences.SetInt("gold", kGold + 2));
            EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile))) << "caught up in the run";
        }
        engine.reset();
        EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile))) << "the copy follows the store";
    }
}

// Where there is no store, a copy that cannot give the save back must not make the player a new one.
TEST_F(StoreRepairTest, NoStoreAndADamagedCopyAreRefusedWithNothingMoved) {
    const Damage kCopyDamages[] = {
        {"FirstByte", [](const std::string& copy) { FlipByte(copy, 0); }},
        {"ByteOfPage9", [](const std::string& copy) { FlipByte(copy, 8 * 4096 + 100); }},
        {"ValueInItsRawBytes", [](const std::string& copy) { Tamper(copy, R"("gems": 80)", R"("gems": 90)"); }},
        {"CutTo8192Bytes", [](const std::string& copy) { fs::resize_file(copy, 8192); }},
        {"StampDropped", [](const std::string& copy) { RunSql(copy, "DROP TABLE stamp"); }},
        {"MadeAFolder",
         [](const std::string& copy) {
             fs::remove(copy);
             fs::create_directory(copy);
         }},
    };
    SaveProgressAndClose();
    Relaunch();
    ASSERT_TRUE(Preferences::Get().SetString("record", R"({"gems": 80})"));
    engine.reset();
    fs::remove(PathOf(kStoreFile));
    const std::string copy = Read(PathOf(kStoreCopyFile));
    for (const Damage& damage : kCopyDamages) {
        SCOPED_TRACE(damage.name);
        damage.apply(PathOf(kStoreCopyFile));
        const std::string damaged = IsFile(PathOf(kStoreCopyFile)) ? Read(PathOf(kStoreCopyFile)) : "";
        Relaunch();
        EXPECT_EQ(CauseOfStart(), FatalCause::StoreDamaged);
        engine.reset();
        EXPECT_THAT(SetAside(), testing::IsEmpty());
        EXPECT_FALSE(fs::exists(PathOf(kStoreFile)));
        if (!damaged.empty()) {
            EXPECT_TRUE(Read(PathOf(kStoreCopyFile)) == damaged) << "untouched";
        }
        fs::remove_all(PathOf(kStoreCopyFile));
        Write(PathOf(kStoreCopyFile), copy);
    }
    // With neither file, the player is a new one.
    fs::remove(PathOf(kStoreCopyFile));
    Relaunch();
    EXPECT_FALSE(Preferences::Get().HasKey("gold"));
}

// A header that asks for a newer format to write the file has SQLite take it read-only, though the disk would write
// it: the file is damaged, and the other one holds all of it. After a kill, the newest save is in the logs, which
// SQLite still reads, and it is kept; the file's log goes with it.
TEST_F(StoreRepairTest, AFileThatSqliteWouldOnlyReadIsRebuiltFromTheOtherWithoutAWord) {
    for (const bool killed : {false, true}) {
        for (const char* file : {kStoreFile, kStoreCopyFile}) {
            for (const unsigned char version : {3, 0x80, 0xFD}) {
                SCOPED_TRACE(std::string(file) + " " + std::to_string(version) + (killed ? ", killed" : ""));
                SaveProgressInAnEmptyFolderAndClose();
                std::map<std::string, std::string> left;
                if (killed) {
                    Relaunch();
                    ASSERT_TRUE(Preferences::Get().SetInt("gold", kGold + 5));
                    for (const std::string name : {kStoreFile, kStoreCopyFile}) {
                        for (const std::string suffix : {"", "-wal"}) left[name + suffix] = Read(PathOf(name + suffix));
                    }
                    ASSERT_FALSE(left[std::string(file) + "-wal"].empty());
                    engine.reset();
                    for (const auto& [name, content] : left) Write(PathOf(name), content);
                }
                SetByte(PathOf(file), 18, version);
                Relaunch();
                EXPECT_EQ(Preferences::Get().GetInt("gold"), killed ? kGold + 5 : kGold);
                EXPECT_EQ(Preferences::Get().GetString("profile"), kProfile);
                EXPECT_FALSE(Preferences::Get().RestoredFrom());
                std::vector<std::string> setAside{file};
                if (killed) setAside.push_back(std::string(file) + "-wal");
                EXPECT_EQ(SetAside(), setAside);
                EXPECT_TRUE(Preferences::Get().SetInt("gold", kGold + 1));
                engine.reset();
                EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
            }
        }
    }
}

// The look at the machine writes a file of its own to the folder. One that a kill left goes at the next start, and
// something else under a name like it is no sign of a folder that takes no files.
TEST_F(StoreRepairTest, WhatALookAtTheMachineLeftGoesAndAFolderNamedLikeItStays) {
    SaveProgressAndClose();
    fs::create_directory(PathOf(std::string(kStoreFile) + ".probe"));
    Write(PathOf(std::string(kStoreFile) + ".probe-Ab12Cd"), "k");
    SetByte(PathOf(kStoreFile), 18, 3);
    Relaunch();
    ExpectProgress();
    EXPECT_EQ(SetAside(), std::vector<std::string>{kStoreFile});
    EXPECT_FALSE(fs::exists(PathOf(std::string(kStoreFile) + ".probe-Ab12Cd")));
    EXPECT_TRUE(fs::is_directory(PathOf(std::string(kStoreFile) + ".probe")));
}

// Every stamped file has held the table of the save since it was made: a file that lost it has lost the save, and is
// no new player's.
TEST_F(StoreRepairTest, AFileThatLostATableOrAColumnOfTheSaveIsDamaged) {
    const struct {
        const char* file;
        const char* sql;
        bool storeRemoved;
        Pair::Outcome outcome;
    } kCases[] = {
        {kStoreFile, "DROP TABLE preferences", false, Pair::Progress},
        {kStoreFile, "ALTER TABLE preferences RENAME TO p2", false, Pair::Progress},
        {kStoreFile, "ALTER TABLE preferences RENAME COLUMN value TO v", false, Pair::Progress},
        {kStoreCopyFile, "DROP TABLE preferences", false, Pair::Progress},
        {kStoreCopyFile, "DROP TABLE preferences", true, Pair::Refused},
        {kStoreFile, "ALTER TABLE stamp RENAME COLUMN saved TO sawed", false, Pair::Progress},
        {kStoreCopyFile, "ALTER TABLE stamp RENAME COLUMN sequence TO s", false, Pair::Progress},
        {kStoreCopyFile, "ALTER TABLE stamp RENAME COLUMN store TO s", false, Pair::Progress},
        {kStoreCopyFile, "ALTER TABLE stamp RENAME COLUMN saved TO sawed", true, Pair::Refused},
    };
    for (const auto& [file, sql, storeRemoved, outcome] : kCases) {
        SCOPED_TRACE(std::string(file) + ": " + sql + (storeRemoved ? ", no store" : ""));
        SaveProgressInAnEmptyFolderAndClose();
        RunSql(PathOf(file), sql);
        if (storeRemoved) fs::remove(PathOf(kStoreFile));
        Relaunch();
        if (outcome == Pair::Refused) {
            EXPECT_EQ(CauseOfStart(), FatalCause::StoreDamaged);
            EXPECT_FALSE(fs::exists(PathOf(kStoreFile))) << "nothing is made";
            EXPECT_THAT(SetAside(), testing::IsEmpty());
            continue;
        }
        ExpectProgress();
        EXPECT_EQ(Preferences::Get().RestoredFrom().has_value(), std::string(file) == kStoreFile);
        EXPECT_EQ(SetAside(), std::vector<std::string>{file});
        engine.reset();
        EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
    }
}

TEST_F(StoreRepairTest, AStoreWhoseIndexOfKeysMissesAKeyIsRebuiltFromTheCopy) {
    SaveProgressAndClose();
    TamperWithTheIndexOfKeys(PathOf(kStoreFile), "gold", "gole");
    Relaunch();
    ExpectProgress();
    EXPECT_TRUE(Preferences::Get().RestoredFrom());
    EXPECT_EQ(SetAside(), std::vector<std::string>{kStoreFile});
    engine.reset();
    EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
}

// Read whole, such a file's save is known: where it is the newer one, it is what the player keeps, and the file that
// SQLite would only read goes once the other holds its rows.
TEST_F(StoreRepairTest, ANewerSaveInAFileThatSqliteWouldOnlyReadIsKept) {
    const struct {
        const char* name;
        std::vector<const char*> unwritable;
        const char* ahead;
        bool copyRemoved;
        bool told;
        std::vector<std::string> setAside;
    } kCases[] = {
        {"store ahead", {kStoreFile}, kStoreFile, false, false, {kStoreFile}},
        // As from any copy that its store is behind.
        {"copy ahead", {kStoreCopyFile}, kStoreCopyFile, false, true, {kStoreCopyFile}},
        {"both, store ahead", {kStoreFile, kStoreCopyFile}, kStoreFile, false, false, {kStoreCopyFile, kStoreFile}},
        {"both, copy ahead", {kStoreFile, kStoreCopyFile}, kStoreCopyFile, false, true, {kStoreCopyFile, kStoreFile}},
        {"store, and no copy", {kStoreFile}, nullptr, true, false, {kStoreFile}},
    };
    for (const auto& [name, unwritable, ahead, copyRemoved, told, setAside] : kCases) {
        SCOPED_TRACE(name);
        SaveProgressInAnEmptyFolderAndClose();
        const char* behind = ahead == kStoreFile ? kStoreCopyFile : kStoreFile;
        const std::string older = Read(PathOf(behind));
        Relaunch();
        ASSERT_TRUE(Preferences::Get().SetInt("gold", kGold + 2));
        engine.reset();
        if (ahead) {
            Write(PathOf(behind), older);
            for (const char* suffix : {"-wal", "-shm"}) fs::remove(PathOf(behind + std::string(suffix)));
        }
        if (copyRemoved) fs::remove(PathOf(kStoreCopyFile));
        for (const char* file : unwritable) SetByte(PathOf(file), 18, 3);
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gold"), kGold + 2);
        EXPECT_EQ(Preferences::Get().GetString("profile"), kProfile);
        EXPECT_EQ(Preferences::Get().RestoredFrom().has_value(), told);
        EXPECT_EQ(SetAside(), setAside);
        EXPECT_TRUE(Preferences::Get().SetInt("gold", kGold + 3)) << "the store takes saves";
        engine.reset();
        EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
    }
}

TEST_F(StoreRepairTest, AStoreThatIsALinkToTheCopyIsSetAsideOnceAndMadeFromIt) {
    SaveProgressAndClose();
    fs::remove(PathOf(kStoreFile));
    fs::create_symlink(kStoreCopyFile, PathOf(kStoreFile));
    Relaunch();
    ExpectProgress();
    EXPECT_FALSE(Preferences::Get().RestoredFrom()) << "nothing was lost";
    EXPECT_TRUE(Preferences::Get().SetInt("gold", kGold + 1));
    Relaunch();
    EXPECT_EQ(Preferences::Get().GetInt("gold"), kGold + 1);
    EXPECT_EQ(SetAside(), std::vector<std::string>{kStoreFile});
    engine.reset();
    EXPECT_FALSE(fs::is_symlink(PathOf(kStoreFile)));
    EXPECT_EQ(Stamp(PathOf(kStoreFile)), Stamp(PathOf(kStoreCopyFile)));
}

// Neither a folder nor a pipe can be the log or its index that SQLite would write; they go, and the store with them.
TEST_F(StoreRepairTest, ALogOrIndexThatIsNoFileIsSetAsideAndTheStoreTakesSaves) {
    const struct {
        const char* name;
        const char* suffix;
        std::function<void(const std::string&)> make;
    } kNotFiles[] = {
        {"IndexAFolder", "-shm", [](const std::string& path) { fs::create_directory(path); }},
        {"LogAPipe", "-wal", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& [name, suffix, make] : kNotFiles) {
        SCOPED_TRACE(name);
        SaveProgressInAnEmptyFolderAndClose();
        make(PathOf(kStoreFile) + suffix);
        Relaunch();
        ExpectProgress();
        EXPECT_FALSE(Preferences::Get().RestoredFrom());
        EXPECT_TRUE(Preferences::Get().SetInt("gold", kGold + 1));
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gold"), kGold + 1);
        EXPECT_EQ(SetAside(), std::vector<std::string>{std::string(kStoreFile) + suffix});
    }
}

// Killed while its log held the newest save, the store finds a folder in place of the index: SQLite makes the index
// again from the log, which stays.
TEST_F(StoreRepairTest, AnIndexThatIsNoFileGoesAndTheLogBesideItStays) {
    SaveProgressAndClose();
    Relaunch();
    ASSERT_TRUE(Preferences::Get().SetInt("gold", kGold + 5));
    std::map<std::string, std::string> killed;
    for (const std::string file : {kStoreFile, kStoreCopyFile}) {
        for (const std::string suffix : {"", "-wal"}) killed[file + suffix] = Read(PathOf(file + suffix));
    }
    ASSERT_FALSE(killed[std::string(kStoreFile) + "-wal"].empty());
    engine.reset();
    for (const auto& [file, content] : killed) Write(PathOf(file), content);
    fs::create_directory(PathOf(kStoreFile) + "-shm");
    Relaunch();
    EXPECT_EQ(Preferences::Get().GetInt("gold"), kGold + 5);
    EXPECT_FALSE(Preferences::Get().RestoredFrom());
    EXPECT_EQ(SetAside(), std::vector<std::string>{std::string(kStoreFile) + "-shm"});
}

// A stamp without a digest comes only from before there were digests; where the other file has one, it judges it.
TEST_F(StoreRepairTest, AFileWhoseStampLostItsDigestIsJudgedByTheOthers) {
    for (const char* tampered : {kStoreFile, kStoreCopyFile}) {
        SCOPED_TRACE(tampered);
        SaveProgressInAnEmptyFolderAndClose();
        RunSql(PathOf(tampered), "UPDATE preferences SET value = 7 WHERE key = 'gold'; UPDATE stamp SET digest = NULL");
        Relaunch();
        ExpectProgress();
        EXPECT_EQ(Preferences::Get().RestoredFrom().has_value(), std::string(tampered) == kStoreFile);
        EXPECT_EQ(SetAside(), std::vector<std::string>{tampered});
    }
}

// A backup of the folder put back: the store alone loses to the newer copy, as a store that lost its log does.
TEST_F(StoreRepairTest, ABackupIsTakenBackWithBothFilesOrWithTheStoreAloneAndNoCopy) {
    SaveProgressAndClose();
    const std::string backup = Read(PathOf(kStoreFile));
    const std::string copyBackup = Read(PathOf(kStoreCopyFile));
    const struct {
        const char* putBack;
        bool withCopy;
        bool copyRemoved;
        int gold;
    } kWays[] = {
        {"both files", true, false, kGold},
        {"the store alone, the copy removed", false, true, kGold},
        {"the store alone beside the newer copy", false, false, kGold + 1},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.putBack);
        Relaunch();
        ASSERT_TRUE(Preferences::Get().SetInt("gold", kGold + 1));
        engine.reset();
        Write(PathOf(kStoreFile), backup);
        if (way.withCopy) Write(PathOf(kStoreCopyFile), copyBackup);
        if (way.copyRemoved) fs::remove(PathOf(kStoreCopyFile));
        Relaunch();
        EXPECT_EQ(Preferences::Get().GetInt("gold"), way.gold);
        Preferences::Get().ForgetRestore();
        engine.reset();
    }
}

}  // namespace
}  // namespace kolbrix
