// What the driver may see of the game's insides. It only reads.
#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/scene/Scenes.h"

namespace kolbrix {

std::string DescribeState() {
    using Json = nlohmann::ordered_json;
    const Json state{
        {"scenes", Service<Scenes>().LoadedNames()},
        {"tutorialPhase", nullptr},  // WIRE: the phase's name
        {"profile", nullptr},        // WIRE: the record as it would be saved
        {"problems", Engine::Get().problems},
        {"match", nullptr},  // WIRE: state, timeLeft, score, ball, p1, p2
    };
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kolbrix
