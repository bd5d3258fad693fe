#pragma once

#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/UpdateManager.h"
#include "core/audio/SoundBank.h"
#include "core/audio/SoundManager.h"
#include "core/profile/Managers.h"
#include "engine/storage/Preferences.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"
#include "services/ServiceManagers.h"
#include "support/EngineTest.h"

namespace kolbrix {

/// The services' managers on their stand-ins, with no start-up sequence: each test makes the calls itself.
class ServicesTest : public EngineTest {
protected:
    using Json = nlohmann::ordered_json;
    using Texts = std::vector<std::string>;

    ServicesTest() { AddManagers(); }

    /// As after a kill: nothing gets the chance to finish.
    void Restart() {
        Relaunch();
        AddManagers();
    }

    static StandIns& Outside() { return Platform::Get().standIns; }
    static Preferences& Stored() { return Preferences::Get(); }

    /// Fails when that takes over a minute of game time, not counting the wait for real servers.
    void RunUntil(const std::function<bool()>& done) {
        for (double waited = 0; !done(); RunFrames(1)) {
            ASSERT_LT(waited, 60);
            if (engine->realRequests > 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                waited += kFrame;
            }
        }
    }

    /// The events that a sink has had since the last call.
    static std::vector<Json> Take(const EventLog& log) {
        std::vector<Json> events;
        std::ifstream file(log.Path());
        for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
        std::filesystem::remove(log.Path());
        return events;
    }

    /// One text parameter of each game event since the last call.
    static Texts TakeGameEventTexts(const std::string& key) {
        Texts values;
        for (const Json& event : Take(Outside().gameEvents)) values.push_back(event["params"].value(key, "?"));
        return values;
    }

private:
    void AddManagers() {
        AddServiceManagers(*scene);
        scene->AddChild("Ticks").Add<UpdateManager>();
        scene->AddChild("Sound").Add<SoundManager>();
        scene->AddChild("Clips").Add<SoundBank>();
        scene->AddChild("Game").Add<GameManager>();
        AddProfile(*scene);
    }
};

}  // namespace kolbrix
