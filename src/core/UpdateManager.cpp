#include "core/UpdateManager.h"

#include "core/EventsManager.h"
#include "engine/Engine.h"

namespace kolbrix {

void UpdateManager::Awake() {
    // The directors come with the menu, when the application's own copy is already ticking.
    if (GetNode().name == "Directors") Remove();
}

void UpdateManager::OnEnable() {
    Engine& engine = Engine::Get();
    Listen(engine.update, &EventsManager::CastUpdate);
    Listen(engine.fixedUpdate, &EventsManager::CastFixedUpdate);
    Listen(engine.lateUpdate, &EventsManager::CastLateUpdate);
}

}  // namespace kolbrix
