// What the driver may see of the game's insides. It only reads.
#include <nlohmann/json.hpp>

#include "core/profile/PlayerData.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "match/Match.h"
#include "match/footballers/PlayerController.h"
#include "match/pitch/BallController.h"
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
    // Parsed again so that the profile is nested in the reply as an object, not as one long quoted
    // string.
    return Json::parse(DataManager::PlayerManagerToPlayerData().ToJson());
}

Json Motion(const Body& body) {
    return {{"x", body.Position().x}, {"y", body.Position().y}, {"vx", body.velocity.x}, {"vy", body.velocity.y}};
}

Json MatchState() {
    // Gives null when there is no match to describe. The check of player1 stands for the whole
    // line-up: player2 and the ball are read below on the strength of it.
    if (!GameDirector::instance || !match::Director().player1) return nullptr;
    const GameDirector& director = match::Director();
    // The JSON library makes an object of a list of pairs that begin with a string, and an array
    // of any other list, so the two scores become an array.
    return {
        {"state", NameOf(director.gameState)},
        {"timeLeft", director.timeLeft()},
        {"score", {director.score1(), director.score2()}},
        {"ball", Motion(*match::Ball().body)},
        {"p1", Motion(*director.player1->body)},
        {"p2", Motion(*director.player2->body)},
    };
}

}  // namespace

std::string DescribeState() {
    const Json state{
        {"scenes", Service<Scenes>().LoadedNames()},
        {"tutorialPhase", TutorialPhaseName()},
        {"profile", ProfileRecord()},
        {"problems", Engine::Get().problems},
        {"match", MatchState()},
    };
    // The -1 keeps the text on one line. Bytes that are not valid UTF-8 are replaced, where the
    // default would throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kolbrix
