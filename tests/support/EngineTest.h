#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kolbrix {

/// A bare engine on an empty data folder, with one empty scene. A problem fails the test unless it was taken.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    EngineTest() { Relaunch(); }
    ~EngineTest() override { EXPECT_THAT(TakeProblems(), testing::IsEmpty()); }

    /// A new engine on the same data folder.
    void Relaunch() {
        if (engine) {
            EXPECT_THAT(TakeProblems(), testing::IsEmpty());
        }
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(),
                                     .servicesFile = servicesFile,
                                     .locale = locale,
                                     .wallClock = DateTime(2027, 3, 4, 10)});
        scene = Service<Scenes>().Root().AddChild("Scene");
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
    }
    void RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::vector<std::string> TakeProblems() {
        return engine ? std::exchange(engine->problems, {}) : std::vector<std::string>();
    }

    TemporaryFolder dataFolder;
    /// These two take effect at the next `Relaunch`.
    std::string servicesFile;
    std::string locale = "en-US";
    std::optional<Engine> engine;
    Handle<Node> scene;
};

}  // namespace kolbrix
