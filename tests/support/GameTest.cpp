/*
 * Turns the steps of a test into calls on the driver, finding nodes by name. The constructor fills
 * in the options, with overrides from the environment, and Launch builds the game from them. The
 * lookups, taps and waits need a launched game. Launch and the destructor both go through Kill,
 * which checks for problems and readies the options for the next launch.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace kolbrix {

GameTest::GameTest() {
    options.engine = {.dataFolder = dataFolder.Path(), .locale = "en-US", .wallClock = DateTime(2027, 3, 4, 10)};
    if (const char* locale = std::getenv("KOLBRIX_LOCALE")) options.engine.locale = locale;
    if (const char* notch = std::getenv("KOLBRIX_NOTCH")) options.engine.notch = std::stoi(notch);
    if (const char* size = std::getenv("KOLBRIX_SIZE")) {
        // Takes up the separator: "1024x768" is read as 1024, 'x' and 768.
        char cross = 0;
        std::istringstream(size) >> options.engine.width >> cross >> options.engine.height;
    }
}

GameTest::~GameTest() {
    Kill();
}

void GameTest::Launch() {
    Kill();
    game.emplace(options);
}

void GameTest::Kill() {
    if (!game) return;
    // The problems live in the engine, so they have to be taken before the reset destroys it.
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    // The options outlast the game, so the next launch starts from this time and with a different
    // seed.
    options.engine.wallClock = DateTime::Now();
    ++options.engine.seed;
    game.reset();
}

void GameTest::Tap(const std::string& names, int index) {
    constexpr double kPatience = 15;
    std::vector<Driver::UiNode> nodes;
    const auto isThere = [&] {
        nodes = game->FindAll(names);
        // The index counts only what can be tapped: if the first of three matches cannot be, index
        // 0 means the second. Index 1 waits until two can be tapped.
        std::erase_if(nodes, [](const Driver::UiNode& node) { return !node.tappable; });
        return index < std::ssize(nodes);
    };
    // Thrown, since the steps after a missed tap could only add confusion.
    if (!game->WaitUntil(isThere, kPatience)) throw std::runtime_error("nothing tappable is called " + names);
    game->Tap(nodes[static_cast<std::size_t>(index)].rect.Center());
}

bool GameTest::IsShown(const std::string& names) {
    return !game->FindAll(names).empty();
}

std::string GameTest::TextOf(const std::string& names) {
    for (const Driver::UiNode& node : game->FindAll(names)) {
        if (!node.text.empty()) return node.text;
    }
    return "";
}

bool GameTest::WaitFor(const std::string& names, double seconds) {
    return game->WaitUntil([&] { return IsShown(names); }, seconds);
}

bool GameTest::IsDrawnOver(const std::string& over, const std::string& under) {
    const std::vector<Driver::UiNode> all = game->Ui();
    const auto place = [&all](const Driver::UiNode& node) {
        return std::ranges::find(all, node.path, &Driver::UiNode::path) - all.begin();
    };
    const std::vector<Driver::UiNode> top = game->FindAll(over);
    const std::vector<Driver::UiNode> bottom = game->FindAll(under);
    // The first of one group against the last of the other covers them all: with `over` at places
    // 7 and 8 and `under` at 3 to 5, 7 > 5 holds. A missing node gives false.
    return !top.empty() && !bottom.empty() && place(top.front()) > place(bottom.back());
}

void GameTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("KOLBRIX_SHOTS")) game->Shot(std::string(folder) + '/' + name + ".png");
}

std::vector<std::string> GameTest::TakeProblems() {
    // Leaves the list empty, so a test that expects a problem can take it here and Kill will not
    // fail on it.
    return std::exchange(game->engine.problems, {});
}

}  // namespace kolbrix
