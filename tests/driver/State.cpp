// What the driver may see of the game's insides. It only reads.
#include <nlohmann/json.hpp>

#include "core/profile/PlayerData.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "match/tutorial/TutorialManager.h"

namespace kolbrix {
namespace {

using Json = nlohmann::ordered_json;

// Choosing a club again counts on past the last phase.
std::string TutorialPhaseName() {
    return NameOf(std::min(TutorialManager::CurrentPhase(), Structs::TutorialPhases::Finish));
}

Json ProfileRecord() {
    if (!PlayerManager::instance || !Profile().IsReady()) return nullptr;
    return Json::parse(DataManager::PlayerManagerToPlayerData().ToJson());
}

}  // namespace

std::string DescribeState() {
    const Json state{
        {"scenes", Service<Scenes>().LoadedNames()},
        {"tutorialPhase", TutorialPhaseName()},
        {"profile", ProfileRecord()},
        {"problems", Engine::Get().problems},
        {"match", nullptr},  // WIRE: state, timeLeft, score, ball, p1, p2
    };
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kolbrix
