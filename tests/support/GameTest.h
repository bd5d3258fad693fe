#pragma once

#include <deque>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

namespace kolbrix {

/// The whole game under the driver, on an empty data folder. Nothing runs until `Launch`. A problem fails the test.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game with `options`; one that is running is killed first, and the wall clock goes on from there.
    void Launch();
    void Kill();
    /// Later launches use a new, empty data folder, as a new install does: the device's language is taken afresh.
    void StartAfresh() { options.engine.dataFolder = newerFolders_.emplace_back().Path(); }

    /// Waits for the node to be tappable, taps it, and fails the test when it never is. `index` picks among several.
    void Tap(const std::string& names, int index = 0);
    bool IsShown(const std::string& names);
    bool CanTap(const std::string& names) { return game->FindTappable(names).has_value(); }
    /// The first text at or under the node.
    std::string TextOf(const std::string& names);
    void Wait(double seconds) { game->Wait(seconds); }
    [[nodiscard]] bool WaitFor(const std::string& names, double seconds = 30);
    /// Whether both are shown and every node at or under `over` is drawn after, so over, all of those under `under`.
    bool IsDrawnOver(const std::string& over, const std::string& under);

    /// Writes `name`.png into the folder that KOLBRIX_SHOTS names, if it does. KOLBRIX_SIZE (1024x768) and
    /// KOLBRIX_LOCALE (fr-FR) change the screen and the language, to look at a journey in another shape.
    void Shot(const std::string& name);

    std::vector<std::string> TakeProblems();

    TemporaryFolder dataFolder;
    LaunchOptions options;
    std::optional<Driver> game;

private:
    std::deque<TemporaryFolder> newerFolders_;
};

}  // namespace kolbrix
