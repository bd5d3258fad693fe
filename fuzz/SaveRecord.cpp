// The saved profile: read, repaired and written again.
#include "Fuzz.h"
#include "core/data/EventData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerData.h"
#include "engine/resources/Record.h"
#include "engine/scene/Scenes.h"

namespace kolbrix {

void Fuzz(std::string_view input) {
    static FuzzEngine game;
    if (!GameInfoManager::instance) {
        Service<Scenes>().Root().AddChild("Content").Add<GameInfoManager>();
        // As the game does before it loads a profile: the weekly event runs on the fixed day, and its repairs with it.
        GameInfo().eventData->SetActiveEvent();
    }

    std::optional<PlayerData> loaded = PlayerData::Parse(input);
    if (!loaded) return;
    loaded->Repair();
    const std::string saved = loaded->ToJson();

    PlayerData reloaded;
    Require(Record::Read(saved, reloaded).faults.empty(), "what the game writes, it reads without a fault");
    reloaded.Repair();
    Require(reloaded.ToJson() == saved, "a repaired record needs no more repair");
    Require(game.engine.problems.empty(), "loading reports no problem");
}

}  // namespace kolbrix
