#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoreRepair.h"
#include "support/EngineTest.h"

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

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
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

TEST_F(StoreRepairTest, AStoreWithNoSoundCopyToTurnToIsRefused) {
    SaveProgressAndClose();
    Write(PathOf(kStoreFile), "gone");
    Write(PathOf(kStoreCopyFile), "gone too");
    Relaunch();
    EXPECT_THAT([&] { Preferences::Get(); }, ThrowsMessage<FatalError>(HasSubstr(PathOf(kStoreFile))));
    EXPECT_EQ(Read(PathOf(kStoreFile)), "gone") << "nothing is moved while there is nothing to restore";
}

}  // namespace
}  // namespace kolbrix
