#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace kolbrix {

class Graphic;
class PointerHandler;
struct Placement;

/// A behaviour on a node, which owns it. Made with `Node::Add`; the constructor must not touch the node.
///
/// When a tree of nodes first becomes active, all its components get `Awake`, parents first, and then all get
/// `OnEnable`. `Start` follows once, before the next phase of the frame. A component that never woke gets no call.
class Component : public Object {
public:
    Node& GetNode() const { return *node_; }

    /// These three act on the whole node.
    void SetActive(bool active) { node_->SetActive(active); }
    bool IsActive() const { return node_->IsActive(); }
    void DestroyNode() { node_->Destroy(); }

    /// Switches this component alone.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    /// Takes this component off its node, for good.
    void Remove();

    /// Adds a listener, a method or a lambda, until this component is next disabled. Call it from `OnEnable`. The
    /// disabling takes all of this component's listeners off that event.
    template <class... Args, class Self, class... Params>
    void Listen(Event<Args...>& event, void (Self::*method)(Params...)) {
        event.Add(static_cast<Self*>(this), method);
        listenedTo_.emplace_back(event);
    }
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Callback callback) {
        event.Add(this, std::move(callback));
        listenedTo_.emplace_back(event);
    }

    /// Runs the first step at once. The routine ends when the node is deactivated or destroyed; starting one on an
    /// inactive node is a problem. What must outlive its screen is started on a component that stays.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Runs `action` after `seconds` of game time, even if the node is inactive by then, but never once it is
    /// destroyed.
    Task Invoke(float seconds, Action action);
    void CancelInvokes();

    // How a running component takes part in the stage's walk down the tree.
    /// May arrange the node's children or change what they inherit. Must not add, move or destroy nodes.
    virtual void Place(Placement& /*placement*/) {}
    virtual Graphic* AsGraphic() { return nullptr; }
    virtual PointerHandler* AsPointerHandler() { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scenes;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the state has changed.
    void Refresh();
    void RunStart();
    void RunDestroy();

    Node* node_ = nullptr;
    std::vector<Handle<EventBase>> listenedTo_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool hostsRoutines_ = false;
};

/// A component of which the game has one, reached as `T::instance`. That reads as null once it is destroyed.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Handle<T> instance;

protected:
    /// Becomes the instance unless there is one. Call it from `Awake`, and go on only when it answers true.
    bool ClaimInstance() {
        if (!instance) instance = static_cast<T*>(this);
        return instance.Get() == this;
    }

    /// The same for the application-wide ones: the first survives scene changes, a later copy destroys its node.
    bool KeepFirst() {
        const bool first = ClaimInstance();
        if (first) {
            this->GetNode().KeepAcrossScenes();
        } else {
            this->DestroyNode();
        }
        return first;
    }
};

}  // namespace kolbrix
