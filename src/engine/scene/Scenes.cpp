/*
 * Keeps scenes as named children of one root, beside a persistent node that unloading passes over.
 * `Load` prepares and builds a scene within the call, while `LoadAdditive` queues a record that
 * `AdvanceLoads` moves on by one step per call; both end in `Activate`. Unstarted components and
 * destroyed nodes wait in lists until `StartNewComponents` and `FreeDestroyed` empty them.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace kolbrix {

Scenes::Scenes() : root_(new Node("")), persistent_(&root_->AddChild("Persistent")) {}

Scenes::~Scenes() = default;

void Scenes::Register(std::string name, SceneDefinition definition) {
    definitions_[std::move(name)] = std::move(definition);
}

const SceneDefinition& Scenes::Definition(const std::string& name) const {
    const auto found = definitions_.find(name);
    if (found == definitions_.end()) throw FatalError("there is no scene \"" + name + "\"");
    return found->second;
}

void Scenes::Load(const std::string& name) {
    // Looked up first, so an unknown name throws while the present scenes still stand.
    const SceneDefinition& definition = Definition(name);
    for (const std::string& loaded : LoadedNames()) Unload(loaded);
    for (const Action& step : definition.preload) step();
    Activate(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(const std::string& name) {
    // Called only for its throw, so an unknown name fails here and not in a later frame.
    Definition(name);
    return loads_.emplace_back(std::make_shared<SceneLoad>(SceneLoad{.name = name}));
}

void Scenes::Activate(const std::string& name) {
    root_->Instantiate(name, Definition(name).build);
    sceneLoaded.Cast(name);
}

void Scenes::AdvanceLoads() {
    // Over a copy: a scene that wakes may ask for another.
    for (const auto& load : std::vector(loads_)) {
        const std::vector<Action>& steps = Definition(load->name).preload;
        if (load->stepsRun < steps.size()) {
            steps[load->stepsRun++]();
            // The extra one is the share of activation: two steps give 0.3 and 0.6, then 0.9 if
            // activation is held back.
            load->progress =
                SceneLoad::kReady * static_cast<float>(load->stepsRun) / static_cast<float>(steps.size() + 1);
        } else if (!load->allowActivation) {
            load->progress = SceneLoad::kReady;
        } else {
            // Off the list before the build, so a scene whose build throws is not tried again.
            std::erase(loads_, load);
            load->progress = 1;
            load->isDone = true;
            Activate(load->name);
        }
    }
}

void Scenes::Unload(const std::string& name) {
    for (Node* scene : root_->Children()) {
        if (scene != persistent_ && scene->name == name) scene->Destroy();
    }
}

bool Scenes::IsLoaded(const std::string& name) const {
    return std::ranges::count(LoadedNames(), name) > 0;
}

std::vector<std::string> Scenes::LoadedNames() const {
    std::vector<std::string> names;
    for (const Node* scene : root_->Children()) {
        if (scene != persistent_) names.push_back(scene->name);
    }
    return names;
}

std::string Scenes::ActiveName() const {
    const std::vector<std::string> names = LoadedNames();
    return names.empty() ? "" : names.front();
}

void Scenes::QueueStart(Component& component) {
    unstarted_.emplace_back(component);
}

void Scenes::StartNewComponents() {
    // `Start` may add components; they queue in the emptied list and get their turn in the next
    // round of this same call.
    while (!unstarted_.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
            if (component) component->RunStart();
        }
    }
}

void Scenes::FreeDestroyed() {
    // Emptied before the nodes are freed, so a destructor that buries another node adds to a fresh
    // list.
    const auto freed = std::exchange(destroyed_, {});
}

// What persists goes last to first, with the count read anew each time as children leave.
void Scenes::DestroyAll() {
    // The screens go before the managers that they talk to.
    for (const std::string& loaded : LoadedNames()) Unload(loaded);
    while (persistent_->ChildCount() > 0) persistent_->Child(persistent_->ChildCount() - 1).Destroy();
}

}  // namespace kolbrix
