// The two programs, run as a user would run them.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <nlohmann/json.hpp>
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

struct Outcome {
    int status = 0;
    std::vector<std::string> lines;
};

class ProgramsTest : public GameTest {
protected:
    /// Runs a shell line in the build folder, with the data folder in $DATA.
    Outcome Shell(const std::string& command) {
        const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        FILE* pipe = popen(fmt::format("cd '{}' && DATA='{}' && {}", build, dataFolder.Path(), command).c_str(), "r");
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

TEST_F(ProgramsTest, AMalformedAssetIsNamed) {
    ExpectRefusal(
        "mkdir $DATA/copy && cp -r kolbrix-drive assets $DATA/copy && echo '[{' > "
        "$DATA/copy/assets/data/languages.json && "
        "$DATA/copy/kolbrix-drive --data-dir $DATA",
        "data/languages.json");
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
