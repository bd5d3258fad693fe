// The real program in a real window, on a virtual display, played with the display's own mouse and keyboard.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fmt/core.h>
#include <sys/wait.h>

#include "core/profile/PlayerManager.h"
#include "support/GameTest.h"

namespace kolbrix {
namespace {

/// Each step is repeated until the game's log shows that it arrived, so a slow machine only makes the test longer.
constexpr std::string_view kPlayer = R"sh(
game=$1 data=$2 size=$3 crest=$4 confirm=$5
"$game" --data-dir "$data" --size 840x360 2>"$data/log" &
pid=$!
deadline=$(($(date +%s) + 400))

repeat_until() {
    until eval "$1"; do
        if [ "$(date +%s)" -gt $deadline ] || ! kill -0 $pid; then
            echo "never came true: $1"
            kill -KILL $pid
            exit 1
        fi
        eval "$2"
        sleep 0.3
    done
}
logged() { grep -q "$1" "$data/kolbrix.log"; }
click() { xdotool mousemove --window "$window" $1 click 1; }

repeat_until 'logged "START_PHASE: SelectTeam"' :
window=$(xdotool search --name '^Kolbrix$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" $size windowfocus --sync "$window"
repeat_until 'logged "START_PHASE: MatchMaking"' 'click "$crest"; sleep 0.3; click "$confirm"'
repeat_until 'logged "START_PHASE: ShowMovementRight"' :
repeat_until 'logged "START_PHASE: ShowMovementLeft"' 'xdotool keyup Right keydown Right sleep 1'

# With no window manager there is no close button; the game takes this signal for the same request.
kill -TERM $pid
wait $pid
)sh";

/// Starts a second copy, waits for its box, dismisses it with the display's keyboard and hands back its status.
constexpr std::string_view kSecondCopy = R"sh(
game=$1 data=$2 log=$3
"$game" --data-dir "$data" 2>"$log" &
pid=$!
deadline=$(($(date +%s) + 60))
# The box names itself in UTF-8, which xdotool's search does not read.
box() { xwininfo -root -children | awk '/"Kolbrix stopped"/ { print $1; exit }'; }
until window=$(box) && [ -n "$window" ]; do
    if [ "$(date +%s)" -gt $deadline ] || ! kill -0 $pid; then
        echo "no box came" >>"$log"
        kill -KILL $pid
        exit 99
    fi
    sleep 0.3
done
xdotool windowfocus --sync "$window" key Return
wait $pid
)sh";

/// Starts the game, waits for its box, asks it to end as a system would, and hands back its status once the box has
/// gone too.
constexpr std::string_view kEndedInTheBox = R"sh(
game=$1 data=$2
shift 2
"$game" --data-dir "$data" "$@" 2>/dev/null &
pid=$!
deadline=$(($(date +%s) + 60))
box() { xwininfo -root -children | awk '/"Kolbrix stopped"/ { print $1; exit }'; }
until [ -n "$(box)" ]; do
    if [ "$(date +%s)" -gt $deadline ] || ! kill -0 $pid; then
        echo "no box came"
        kill -KILL $pid
        exit 99
    fi
    sleep 0.3
done
kill -TERM $pid
(sleep 20 && kill -KILL $pid) >/dev/null 2>&1 &
wait $pid
status=$?
tries=0
while [ -n "$(box)" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 20 ]; then
        echo "the box stayed"
        exit 98
    fi
    sleep 0.25
done
exit $status
)sh";

/// Starts the game with the sound library free to look for a device, and stops it once the log says what it found.
constexpr std::string_view kSoundSearch = R"sh(
game=$1 data=$2
"$game" --data-dir "$data" --size 640x480 2>"$data/log" &
pid=$!
deadline=$(($(date +%s) + 120))
until grep -q "the menu is open" "$data/kolbrix.log" 2>/dev/null; do
    if [ "$(date +%s)" -gt $deadline ] || ! kill -0 $pid; then
        kill -KILL $pid
        exit 1
    fi
    sleep 0.3
done
kill -TERM $pid
wait $pid
)sh";

class WindowTest : public GameTest {
protected:
    static std::string AsArgument(Vec2 point) { return fmt::format("'{:.0f} {:.0f}'", point.x, point.y); }

    /// What the game wrote on standard error, or in a file of its data folder.
    std::string ReadLog(const std::string& name = "log") const {
        std::ostringstream log;
        log << std::ifstream(dataFolder.Path() + "/" + name).rdbuf();
        return log.str();
    }

    /// Standard error, a line at a time.
    std::vector<std::string> StandardErrorLines() const {
        std::vector<std::string> lines;
        std::istringstream text(ReadLog());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(WindowTest, ItOpensResizesTakesClicksAndKeysAndClosesInGoodOrder) {
    // A rehearsal with no window tells where things are once it has gone from 21:9 to 4:3.
    const TemporaryFolder rehearsal;
    const Vec2 resized(640, 480);
    options.engine.dataFolder = rehearsal.Path();
    options.engine.width = static_cast<int>(resized.x);
    options.engine.height = static_cast<int>(resized.y);
    Launch();
    ASSERT_TRUE(WaitFor("teams/teamButton"));
    Wait(2);
    const Vec2 crest = game->FindTappable("teams/teamButton").value().rect.Center();
    game->Tap(crest);
    Wait(1);
    const Vec2 confirm = game->FindTappable("selectButton").value().rect.Center();
    game->Tap(confirm);
    const std::string club = Profile().playerTeam();
    ASSERT_FALSE(club.empty());
    Kill();

    const std::string script = rehearsal.Path() + "/play.sh";
    std::ofstream(script) << kPlayer;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix");
    const std::string command = fmt::format(
        "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none xvfb-run -a sh '{}' '{}' '{}' {} {} {}",
        script, program.string(), dataFolder.Path(), AsArgument(resized), AsArgument(crest), AsArgument(confirm));
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadLog();
    EXPECT_THAT(ReadLog(), testing::Not(testing::HasSubstr("problem:")));
    // The news of the run are in the data folder; standard error has only what went wrong, as the log marks it.
    const std::string kept = ReadLog("kolbrix.log");
    for (const char* news : {"info    START_PHASE: ShowMovementLeft", "info    the menu is open", "User not linked"}) {
        EXPECT_THAT(kept, testing::HasSubstr(news));
    }
    for (const std::string& line : StandardErrorLines()) {
        EXPECT_THAT(kept, testing::AnyOf(testing::HasSubstr("warning " + line + "\n"),
                                         testing::HasSubstr("error   " + line + "\n")))
            << line;
    }

    options.engine.dataFolder = dataFolder.Path();
    Launch();
    ASSERT_TRUE(game->WaitUntil([] { return PlayerManager::instance && Profile().IsReady(); }));
    EXPECT_EQ(Profile().playerTeam(), club);
}

TEST_F(WindowTest, ASecondCopyIsTurnedAwayInTheSystemsBox) {
    Launch();
    const TemporaryFolder scratch;
    const std::string script = scratch.Path() + "/second.sh";
    const std::string log = scratch.Path() + "/log";
    std::ofstream(script) << kSecondCopy;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix");
    const std::string command = fmt::format(
        "env -u WAYLAND_DISPLAY -u KOLBRIX_MESSAGE_BOXES LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "
        "xvfb-run -a sh '{}' '{}' '{}' '{}'",
        script, program.string(), dataFolder.Path(), log);
    const int status = std::system(command.c_str());
    std::ostringstream written;
    written << std::ifstream(log).rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << written.str();
    EXPECT_EQ(WEXITSTATUS(status), 1) << written.str();
    EXPECT_THAT(written.str(), testing::HasSubstr("another copy of the game is using the data folder"));
}

// The box is drawn by a process of its own, which a signal to the game once left on the screen, or never reached.
TEST_F(WindowTest, AnEndAskedWhileTheBoxShowsEndsTheGameAndItsBox) {
    const TemporaryFolder scratch;
    const std::string script = scratch.Path() + "/ended.sh";
    std::ofstream(script) << kEndedInTheBox;
    std::filesystem::create_directories(scratch.Path() + "/damaged");
    std::ofstream(scratch.Path() + "/damaged/preferences.db") << std::string(4096, 'x');
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix");
    // One is refused before the window opens, and one after, once the window's library has signals of its own.
    for (const std::string& start : {scratch.Path() + "/damaged", scratch.Path() + "/fresh --scene Nowhere"}) {
        const std::string command = fmt::format(
            "env -u WAYLAND_DISPLAY -u KOLBRIX_MESSAGE_BOXES LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "
            "xvfb-run -a sh '{}' '{}' {} >'{}/said' 2>&1",
            script, program.string(), start, scratch.Path());
        const int status = std::system(command.c_str());
        std::ostringstream said;
        said << std::ifstream(scratch.Path() + "/said").rdbuf();
        ASSERT_TRUE(WIFEXITED(status)) << start;
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << start << ": " << said.str();
    }
}

TEST_F(WindowTest, WithoutASoundDeviceOnlyTheGamesOwnWarningReachesStandardError) {
    const std::string script = dataFolder.Path() + "/sound.sh";
    std::ofstream(script) << kSoundSearch;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kolbrix");
    // The system's sound layer is the one that complains when no card is there.
    const std::string command =
        fmt::format("env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa xvfb-run -a sh '{}' '{}' '{}'",
                    script, program.string(), dataFolder.Path());
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadLog();
    const std::string kept = ReadLog("kolbrix.log");
    if (kept.find("no sound device") == std::string::npos) GTEST_SKIP() << "this machine has a sound device";

    EXPECT_THAT(StandardErrorLines(), testing::ElementsAre("no sound device: the game is silent"));
    EXPECT_THAT(kept, testing::HasSubstr("info    sound layer: "));
}

}  // namespace
}  // namespace kolbrix
