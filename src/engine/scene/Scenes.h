#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace kolbrix {

struct SceneDefinition {
    /// Fills the scene's root. No component wakes before it returns.
    std::function<void(Node&)> build;
    /// Slow preparations, such as reading pictures. A background load runs one each frame.
    std::vector<Action> preload{};
};

/// A scene that is loading in the background.
struct SceneLoad {
    /// Where `progress` stops while activation is held back.
    static constexpr float kReady = 0.9F;

    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    std::size_t stepsRun = 0;
};

/// Owns every node: the loaded scenes, what survives them, and the destroyed until the frame ends. An engine service.
class Scenes {
public:
    Scenes();
    ~Scenes();

    void Register(std::string name, SceneDefinition definition);
    bool IsRegistered(const std::string& name) const { return definitions_.contains(name); }

    /// Unloads every scene, then loads this one at once.
    void Load(const std::string& name);
    /// Loads beside the present scenes, over the next frames.
    std::shared_ptr<SceneLoad> LoadAdditive(const std::string& name);
    void Unload(const std::string& name);
    bool IsLoaded(const std::string& name) const;
    /// In the order of loading; the first is the active scene.
    std::vector<std::string> LoadedNames() const;
    std::string ActiveName() const;

    /// The parent of the scenes' roots and of `Persistent`.
    Node& Root() { return *root_; }
    /// The parent of what survives scene changes.
    Node& Persistent() { return *persistent_; }

    /// Cast with the name once a scene's components are awake and enabled.
    Event<const std::string&> sceneLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    const SceneDefinition& Definition(const std::string& name) const;
    void Activate(const std::string& name);
    void AdvanceLoads();
    void QueueStart(Component& component);
    void StartNewComponents();
    void Bury(std::unique_ptr<Node> node) { destroyed_.push_back(std::move(node)); }
    void FreeDestroyed();
    void DestroyAll();

    std::map<std::string, SceneDefinition> definitions_;
    std::unique_ptr<Node> root_;
    Node* persistent_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<std::unique_ptr<Node>> destroyed_;
};

}  // namespace kolbrix
