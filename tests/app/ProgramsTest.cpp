// The two programs, run as a user would run them.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/GameTest.h"
#include "support/LoopbackLeague.h"

namespace kolbrix {
namespace {

using testing::HasSubstr;

/// A file of the save's count of transactions and digest of its rows, as its last transaction stamped them. Read as
/// the file lies on disk, which writes nothing beside it.
using Stamp = std::pair<std::int64_t, std::string>;
Stamp StampOf(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                    nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT sequence, digest FROM stamp", -1, &statement, nullptr);
    Stamp stamp{-1, ""};
    if (sqlite3_step(statement) == SQLITE_ROW) {
        stamp = {sqlite3_column_int64(statement, 0), reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))};
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return stamp;
}

struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};

class ProgramsTest : public GameTest {
protected:
    /// Runs a shell line in the build folder, with the data folder in $DATA. The game's message boxes go to a file,
    /// for `TakeBoxes`, rather than waiting for a click.
    Outcome Shell(const std::string& command) {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        FILE* pipe = popen(fmt::format("cd '{}' && DATA='{}' && export KOLBRIX_MESSAGE_BOXES='{}' && {}", build,
                                       dataFolder.Path(), BoxesFile(), command)
                               .c_str(),
                           "r");
        Outcome outcome;
        std::string line;
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) {
            if (letter == '\n') {
                outcome.lines.push_back(std::exchange(line, ""));
            } else {
                line += static_cast<char>(letter);
            }
        }
        const int status = pclose(pipe);
        outcome.status = WEXITSTATUS(status);
        return outcome;
    }

    /// Runs a shell line like `Shell`, its output unread, in a process that is killed as soon as it makes an
    /// internet socket, whether to listen or to call out. Answers the status as `waitpid` gives it.
    int ShellOffline(const std::string& command) {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        const std::string line = fmt::format("cd '{}' && DATA='{}' && {{ {}; }} >/dev/null 2>&1 </dev/null", build,
                                             dataFolder.Path(), command);
        // socket(AF_INET or AF_INET6, ...) kills the process; everything else, local sockets included, is allowed.
        // A jump counts the rules it skips.
        sock_filter rules[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 4),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter{.len = std::size(rules), .filter = rules};
        const pid_t child = fork();
        if (child == 0) {
            // Only system calls from here on: the parent has threads.
            if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0) {
                execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            }
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    std::string BoxesFile() const { return boxes.Path() + "/boxes"; }

    /// The title and text of each box shown since the last call, one after another.
    std::string TakeBoxes() const {
        std::ostringstream text;
        text << std::ifstream(BoxesFile()).rdbuf();
        std::filesystem::remove(BoxesFile());
        return text.str();
    }

    /// A folder that not even the system's administrator may write to, or nothing when none can be made here.
    std::string ReadOnlyFolder() {
        const std::string folder = boxes.Path() + "/read-only";
        std::filesystem::create_directory(folder);
        if (geteuid() != 0) {
            std::filesystem::permissions(folder,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            return folder;
        }
        if (mount("none", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) return "";
        mounted = folder;
        return folder;
    }

    /// A filesystem of its own that holds a copy of the data folder as `data`, or nothing when none can be made here.
    std::string SmallDisk(const char* options) {
        const std::string small = boxes.Path() + "/small";
        std::filesystem::create_directory(small);
        if (geteuid() != 0 || mount("none", small.c_str(), "tmpfs", 0, options) != 0) return "";
        mounted = small;
        std::filesystem::copy(dataFolder.Path(), small + "/data", std::filesystem::copy_options::recursive);
        return small;
    }

    void TearDown() override {
        if (!mounted.empty()) umount(mounted.c_str());
    }

    TemporaryFolder boxes;
    std::string mounted;

    void ExpectRefusal(const std::string& command, const std::string& cause) {
        const Outcome outcome = Shell("{ " + command + "; } 2>&1 </dev/null");
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.lines, testing::ElementsAre(HasSubstr(cause))) << command;
    }
};

TEST_F(ProgramsTest, WhatCannotStartEndsWithOneLineThatNamesTheCause) {
    ExpectRefusal("./kolbrix --frobnicate", "--frobnicate");
    ExpectRefusal("./kolbrix --size 12x", "--size");
    ExpectRefusal("./kolbrix --data-dir /dev/null/save", "/dev/null/save");
    ExpectRefusal("./kolbrix --data-dir ''", "--data-dir");
    ExpectRefusal("./kolbrix --data-dir $DATA --services ''", "--services");
    ExpectRefusal("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ./kolbrix --data-dir $DATA",
                  "display");
    ExpectRefusal("env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-9 ./kolbrix --data-dir $DATA", "display");
    ExpectRefusal("./kolbrix-drive --data-dir $DATA --now tomorrow", "--now");
    ExpectRefusal("./kolbrix-drive --data-dir $DATA --seed 18446744073709551616", "--seed");
    ExpectRefusal("./kolbrix-drive --data-dir $DATA --scene Nowhere", "Nowhere");
    ExpectRefusal("./kolbrix-drive --data-dir $DATA --services $DATA/none.json", "none.json");
    Launch();
    ExpectRefusal("./kolbrix --data-dir $DATA", dataFolder.Path());
}

TEST_F(ProgramsTest, TheWindowTellsWhatStoppedItWhereAndWhatToDoInABoxInTheDevicesLanguage) {
    std::ofstream(dataFolder.Path() + "/services.json") << R"({"leagueApiHost": ["api.example.com"]})";
    const std::string readOnly = ReadOnlyFolder();
    std::ofstream(boxes.Path() + "/preferences.db") << std::string(4096, 'x');
    struct Case {
        std::string command;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"LANG=fr_CA.UTF-8 ./kolbrix --data-dir /dev/null/save",
         {"Kolbrix s'est arrêté\n", "ne peut pas écrire dans son dossier", "\n/dev/null/save\n",
          "Vérifie que le dossier existe", "Not a directory"}},
        // The services are read once the window is open.
        {"LC_ALL=C SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none xvfb-run -a ./kolbrix --data-dir $DATA/data --services "
         "$DATA/services.json",
         {"Kolbrix stopped\n", "The services file cannot be used:\n" + dataFolder.Path() + "/services.json\n",
          "start the game without --services", "\"leagueApiHost\" is of type array"}},
        // A pipe that nobody writes to would keep the start waiting; a bound makes a hang fail here.
        {"mkfifo $DATA/pipe && LC_ALL=C SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none timeout 60 xvfb-run -a ./kolbrix "
         "--data-dir $DATA/data --services $DATA/pipe",
         {"The services file cannot be used:\n" + dataFolder.Path() + "/pipe\n", "is a pipe, not a regular file"}},
        {"LC_ALL=C SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none xvfb-run -a ./kolbrix --data-dir $DATA/data --services "
         "$DATA/none.json",
         {"The services file cannot be used:\n" + dataFolder.Path() + "/none.json\n", "none.json is missing"}},
        {"LANG=es_MX ./kolbrix --data-dir " + boxes.Path(),
         {"están dañados", "\n" + boxes.Path() + "\n", "Kolbrix no ha movido nada", "preferences.db"}},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR LANG=pt-BR ./kolbrix --data-dir "
         "$DATA",
         {"O Kolbrix parou\n", "Algo fez parar o Kolbrix", dataFolder.Path(), "display"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Shell(each.command + " 2>/dev/null").status, 1) << each.command;
        const std::string box = TakeBoxes();
        for (const std::string& part : each.says) EXPECT_THAT(box, HasSubstr(part)) << each.command;
    }

    // Only the window has a box: the driver answers scripts, on standard error.
    EXPECT_EQ(Shell("./kolbrix-drive --data-dir $DATA/data --services $DATA/services.json 2>/dev/null").status, 1);
    EXPECT_EQ(Shell("./kolbrix --frobnicate 2>/dev/null").status, 2);
    EXPECT_EQ(TakeBoxes(), "");

    if (readOnly.empty()) GTEST_SKIP() << "no folder here is read-only to this user";
    EXPECT_EQ(Shell("LANG=pt_PT.UTF-8 ./kolbrix --data-dir " + readOnly + " 2>/dev/null").status, 1);
    const std::string box = TakeBoxes();
    EXPECT_THAT(box, HasSubstr("não consegue escrever na sua pasta de gravação:\n" + readOnly + "\n"));
    EXPECT_THAT(box, HasSubstr("se podes escrever nela"));
}

TEST_F(ProgramsTest, TheWindowKeepsItsLogAndTheOneBeforeInTheDataFolder) {
    // Each run stops at its services file, which is read once the log has its place.
    std::ofstream(dataFolder.Path() + "/services.json") << "{";
    const std::string window =
        "LC_ALL=C SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none xvfb-run -a ./kolbrix --data-dir $DATA/data --services ";
    EXPECT_EQ(Shell(window + "$DATA/services.json 2>/dev/null").status, 1);
    EXPECT_EQ(Shell(window + "$DATA/none.json 2>/dev/null").status, 1);
    const auto read = [this](const std::string& name) {
        std::ostringstream text;
        text << std::ifstream(dataFolder.Path() + "/data/" + name).rdbuf();
        return text.str();
    };
    EXPECT_THAT(read("kolbrix.log"), HasSubstr("error   kolbrix: " + dataFolder.Path() + "/none.json is missing\n"));
    EXPECT_THAT(read("kolbrix.log"), testing::Not(HasSubstr("services.json")));
    EXPECT_THAT(read("kolbrix-previous.log"), HasSubstr("services.json cannot be read as a JSON object"));
}

TEST_F(ProgramsTest, ASaveThatCannotBeOpenedIsToldInTheLogBesideTheBox) {
    const std::string folder = dataFolder.Path() + "/data";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/preferences.db") << std::string(4096, 'x');
    EXPECT_EQ(Shell("LC_ALL=C ./kolbrix --data-dir $DATA/data 2>/dev/null").status, 1);
    EXPECT_THAT(TakeBoxes(), HasSubstr("preferences.db"));
    std::ostringstream log;
    log << std::ifstream(folder + "/kolbrix.log").rdbuf();
    EXPECT_THAT(log.str(), testing::MatchesRegex("(.*\n)?error +kolbrix: cannot use [^\n]*preferences.db.*"));
}

TEST_F(ProgramsTest, ASecondCopyIsTurnedAwayWhateverFileWasRemoved) {
    Launch();
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    }
    const std::string firstCopysLog = dataFolder.Path() + "/kolbrix.log";
    std::ofstream(firstCopysLog) << "the first copy's log\n";
    const Outcome outcome = Shell("LANG=es_ES.UTF-8 ./kolbrix --data-dir $DATA 2>&1");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.lines, testing::ElementsAre(HasSubstr("another copy of the game is using the data folder")));
    const std::string box = TakeBoxes();
    EXPECT_THAT(box, HasSubstr("Otra copia de Kolbrix ya está usando esta carpeta de guardado:\n" + dataFolder.Path()));
    EXPECT_THAT(box, HasSubstr("Cierra la otra copia"));
    // The log of the copy that plays is left alone.
    std::ostringstream log;
    log << std::ifstream(firstCopysLog).rdbuf();
    EXPECT_EQ(log.str(), "the first copy's log\n");
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() + "/kolbrix-previous.log"));
}

// Run as an ordinary user: the system's administrator may search and write where nobody else may.
TEST_F(ProgramsTest, AFaultOfTheStoreOrItsFolderEndsTheStartAtOnceInABoxAndOneOfTheCopyDoesNot) {
    Launch();
    Kill();
    const std::string asUser = geteuid() == 0 ? "runuser -u nobody -- " : "";
    if (!asUser.empty() && std::system(("chown -R nobody " + dataFolder.Path() + " " + boxes.Path()).c_str()) != 0) {
        GTEST_SKIP() << "cannot hand the data folder to an ordinary user";
    }
    const std::string start = "LANG=en_GB.UTF-8 timeout 20 " + asUser + "./kolbrix --data-dir $DATA 2>/dev/null";
    namespace fs = std::filesystem;
    const std::string store = dataFolder.Path() + "/preferences.db";

    // Readable and writable but not searchable, the folder once had the start spin for ever.
    fs::permissions(dataFolder.Path(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Shell(start).status, 1);
    EXPECT_THAT(TakeBoxes(), HasSubstr("cannot write to its save folder:\n" + dataFolder.Path()));
    fs::permissions(dataFolder.Path(), fs::perms::owner_all);

    // SQLite only reads the store then, as it does one whose header forbids writing, but here the system says so.
    fs::permissions(store, fs::perms::owner_read);
    EXPECT_EQ(Shell(start).status, 1);
    const std::string box = TakeBoxes();
    EXPECT_THAT(box, HasSubstr("Kolbrix's save cannot be written:\n" + store));
    EXPECT_THAT(box, HasSubstr("not read-only"));
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);

    // A copy that may only be read is behind, as it would be in a run: the start goes on and tells nothing, the
    // saves land in the store and stand at the next start, and the first start that may write the copy catches it up.
    const std::string copy = dataFolder.Path() + "/preferences-copy.db";
    std::ofstream(boxes.Path() + "/run") << "wait 5\nui\nquit\n";
    const std::string drive =
        "timeout 60 " + asUser + "./kolbrix-drive --data-dir $DATA <" + boxes.Path() + "/run 2>/dev/null";
    const Stamp copied = StampOf(copy);
    fs::permissions(copy, fs::perms::owner_read);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const Stamp before = StampOf(store);
        const Outcome outcome = Shell(drive);
        EXPECT_EQ(outcome.status, 0);
        ASSERT_EQ(outcome.lines.size(), 3);
        EXPECT_THAT(outcome.lines[1], testing::Not(HasSubstr("PanelCustomMessage/"))) << "no box is shown";
        EXPECT_GT(StampOf(store).first, before.first) << "the store takes the run's saves";
        EXPECT_EQ(StampOf(copy), copied) << "the copy is left as it was";
    }
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Shell(drive).status, 0);
    EXPECT_EQ(StampOf(copy), StampOf(store)) << "the copy has caught up";
    // SQLite blames the store for a log or an index that it cannot write, and that is not the player's own to mend
    // its mode; the box names that file.
    const std::vector<std::string> othersFiles =
        asUser.empty() ? std::vector<std::string>{} : std::vector{store + "-wal", store + "-shm"};
    for (const std::string& file : othersFiles) {
        fs::remove(file);
        std::ofstream{file};
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(Shell(start).status, 1);
        EXPECT_THAT(TakeBoxes(), HasSubstr("Kolbrix's save cannot be written:\n" + file + "\n"));
        fs::remove(file);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.Path())) {
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr(".set-aside-"))) << "nothing is taken for damage";
    }
}

// A folder whose name starts like an address that SQLite knows is still a folder.
TEST_F(ProgramsTest, AFolderNamedLikeAnAddressHoldsTheSave) {
    std::ofstream(dataFolder.Path() + "/start") << "wait 2\nquit\n";
    EXPECT_EQ(Shell("cd $DATA && $OLDPWD/kolbrix-drive --data-dir file:save <start >/dev/null 2>&1").status, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder.Path() + "/file:save/preferences.db"));
}

// A full disk, on a small filesystem of its own.
TEST_F(ProgramsTest, ADiskWithNoRoomLeftIsToldAsSuch) {
    Launch();
    Kill();
    const std::string small = SmallDisk("size=1m");
    if (small.empty()) GTEST_SKIP() << "cannot make a small filesystem here";
    std::system(("dd if=/dev/zero of=" + small + "/filler bs=4k >/dev/null 2>&1").c_str());
    EXPECT_EQ(Shell("LANG=fr_FR.UTF-8 ./kolbrix --data-dir " + small + "/data 2>/dev/null").status, 1);
    const std::string box = TakeBoxes();
    EXPECT_THAT(box, HasSubstr("Il n'y a plus de place sur le disque"));
    EXPECT_THAT(box, HasSubstr("Libère de la place"));
}

// Under a megabyte free, a file that SQLite would only read is still that, as the disk takes the pages of its
// rebuild: the store is set aside and made from its copy, where the start was refused for a full disk.
TEST_F(ProgramsTest, ALittleRoomLeftIsNoFullDiskForAStoreThatSqliteWouldOnlyRead) {
    Launch();
    Kill();
    const std::string small = SmallDisk("size=3m");
    if (small.empty()) GTEST_SKIP() << "cannot make a small filesystem here";
    const std::string store = small + "/data/preferences.db";
    {
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(18);
        file.put(3);
    }
    const std::uintmax_t kLeft = 600 * 1024;
    std::ofstream(small + "/filler", std::ios::binary)
        << std::string(std::filesystem::space(small).available - kLeft, '\0');
    ASSERT_LT(std::filesystem::space(small).available, 1024 * 1024);
    std::ofstream(dataFolder.Path() + "/start") << "wait 1\nquit\n";
    EXPECT_EQ(Shell("./kolbrix-drive --data-dir " + small + "/data <$DATA/start >/dev/null 2>&1").status, 0);
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(small + "/data")) {
        setAside = setAside || entry.path().filename().string().starts_with("preferences.db.set-aside-");
    }
    EXPECT_TRUE(setAside);
    EXPECT_GE(StampOf(store).first, 0);
    EXPECT_EQ(StampOf(store), StampOf(small + "/data/preferences-copy.db"));
}

TEST_F(ProgramsTest, AMalformedAssetIsNamed) {
    ExpectRefusal(
        "mkdir $DATA/copy && cp -r kolbrix kolbrix-drive assets $DATA/copy && echo '[{' > "
        "$DATA/copy/assets/data/languages.json && "
        "$DATA/copy/kolbrix-drive --data-dir $DATA",
        "data/languages.json");

    // The window's box cannot take its words from the broken files.
    EXPECT_EQ(Shell("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none xvfb-run -a $DATA/copy/kolbrix --data-dir $DATA/game "
                    "2>/dev/null")
                  .status,
              1);
    const std::string box = TakeBoxes();
    EXPECT_THAT(box, HasSubstr("What went wrong: data/languages.json"));
    EXPECT_THAT(box, HasSubstr("Install the game again: your progress stays in the save folder,\n" + dataFolder.Path() +
                               "/game\n"));
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineWithOneLineOfJson) {
    const std::pair<std::string, bool> script[] = {{"wait 0.2", true},
                                                   {"wait soon", false},
                                                   {"clock 2027-01-01T10:00:00", true},
                                                   {"clock noon", false},
                                                   {"ui", true},
                                                   {"tap 10 10", true},
                                                   {"tap nothing", false},
                                                   {"down 1 5 5", true},
                                                   {"move 1 9 9", true},
                                                   {"up 1", true},
                                                   {"up 1", false},
                                                   {"key Left Shift down", true},
                                                   {"key Nope down", false},
                                                   {"type añil", true},
                                                   {"link \xff%%", true},
                                                   {"suspend", true},
                                                   {"resume", true},
                                                   {"shot " + dataFolder.Path() + "/a.png", true},
                                                   {"shot /no/a.png", false},
                                                   {"dance", false},
                                                   {"state", true},
                                                   {"quit", true}};
    std::ofstream file(dataFolder.Path() + "/script");
    for (const auto& line : script) file << line.first << '\n';
    file << "wait 1" << std::endl;

    const Outcome outcome = Shell("./kolbrix-drive --data-dir $DATA --size 640x360 <$DATA/script 2>/dev/null");
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.lines.size(), std::size(script));
    for (std::size_t i = 0; i < outcome.lines.size(); ++i) {
        EXPECT_EQ(nlohmann::json::parse(outcome.lines[i])["ok"], script[i].second) << script[i].first;
    }
    EXPECT_TRUE(nlohmann::json::parse(outcome.lines[outcome.lines.size() - 2])["problems"].empty());
    EXPECT_GT(std::filesystem::file_size(dataFolder.Path() + "/a.png"), 10'000);
}

// As a system's shutdown sends it: the driver closes as `quit` does, in the middle of a long wait or of none.
TEST_F(ProgramsTest, SigtermClosesTheDriverInGoodOrder) {
    std::ofstream(dataFolder.Path() + "/terminate.sh") << R"sh(
data=$1 waiting=$2
rm -f "$data/in" "$data/out" && mkfifo "$data/in"
./kolbrix-drive --data-dir "$data" <"$data/in" >"$data/out" 2>/dev/null &
pid=$!
exec 3>"$data/in"
echo 'wait 0' >&3
until [ -s "$data/out" ] || ! kill -0 $pid; do sleep 0.1; done
echo "$waiting" >&3
sleep 0.5
kill -TERM $pid
(sleep 20 && kill -KILL $pid) >/dev/null 2>&1 &
wait $pid
echo "status $?"
cat "$data/out"
)sh";
    for (const char* waiting : {"wait 100000", ""}) {
        SCOPED_TRACE(waiting);
        const Outcome outcome = Shell(fmt::format("sh \"$DATA/terminate.sh\" \"$DATA\" '{}'", waiting));
        std::vector<std::string> expected{"status 0", R"({"ok":true})"};
        if (*waiting) expected.emplace_back(R"({"ok":true})");
        EXPECT_EQ(outcome.lines, expected);
    }
}

TEST_F(ProgramsTest, WithoutServersItOpensNoPortAndCallsNobodyYetSignsOn) {
    const auto succeeded = [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; };
    std::ofstream(dataFolder.Path() + "/start") << "wait 12\nstate\nquit\n";
    std::ofstream(dataFolder.Path() + "/signOn")
        << "wait 1\ntap registerButton\nwait 1\ntap SignOnSheet/signIn\nwait 4\nquit\n";
    EXPECT_TRUE(succeeded(ShellOffline("./kolbrix-drive --data-dir $DATA <$DATA/start")));
    const auto league = nlohmann::json::parse(std::ifstream(dataFolder.Path() + "/stand-ins/backend.json"));
    EXPECT_NE(league.value("guestId", ""), "") << "the start-up did not register the guest";
    EXPECT_TRUE(succeeded(ShellOffline("./kolbrix-drive --data-dir $DATA --scene 5-Register <$DATA/signOn")));
    const auto account = nlohmann::json::parse(std::ifstream(dataFolder.Path() + "/stand-ins/fans.json"));
    EXPECT_NE(account.value("linkedDevice", ""), "") << "the sign-on did not go through";

    // The same start with servers to talk to is stopped at its first request.
    const LoopbackLeague server;
    const int status =
        ShellOffline("./kolbrix-drive --data-dir $DATA --services " + server.ServicesFile() + " <$DATA/start");
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGSYS)) << status;
}

}  // namespace
}  // namespace kolbrix
