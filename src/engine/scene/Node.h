#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace kolbrix {

class Component;

/// A place in a scene's tree: a transform, a rectangle, children and components, all of which it owns. Keep a
/// `Handle` to it, never a pointer.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. With both anchors at one
/// point `size` is the size; with anchors apart it is added to the distance between them. A node that sets none of
/// this is a plain point, as those on the pitch are.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;

    /// The pivot's offset from its place between the anchors.
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;
    /// Degrees about the vertical axis, as of a card being flipped. It narrows, then mirrors, what is drawn.
    float turn = 0;
    Vec2 size{0, 0};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    /// Moves the picture only. Physics keeps it, to draw a body between two steps.
    Vec2 drawOffset{0, 0};
    /// Added to the parent's. Higher is drawn, and tapped, on top; equals go in tree order, later on top.
    int sortingOrder = 0;

    // The tree.
    Node& AddChild(std::string childName);
    /// Makes a child and has `build` fill it before any of its components wakes.
    Node& Instantiate(std::string childName, const std::function<void(Node&)>& build);
    /// The same for a `T` on the new node, whose `Build()` makes the children and binds the fields.
    template <class T, class... Args>
    T& Instantiate(std::string childName, Args&&... buildArguments) {
        T* made = nullptr;
        Instantiate(std::move(childName), [&](Node& child) {
            made = &child.Add<T>();
            made->Build(std::forward<Args>(buildArguments)...);
        });
        return *made;
    }

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// A copy, so the loop over it may add, move and destroy.
    std::vector<Node*> Children() const;
    /// The first descendant of that name, active or not; null when there is none.
    Node* Find(std::string_view descendantName) const;
    bool IsWithin(const Node& ancestor) const;
    /// The names from the scene down, joined by '/'.
    std::string Path() const;

    /// Moves under `newParent` as its last child, keeping the local values.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void KeepAcrossScenes();

    // Life cycle.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Disables and destroys the whole subtree. Handles read as null from here on and nothing that it owns runs again,
    /// but the memory stays until the frame ends, so the calls now under way return safely.
    void Destroy();
    void DestroyChildren();

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// Null when there is none. `T` may be any base or interface of a component.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            T* found = dynamic_cast<T*>(component.get());
            if (found && IsLiving(*component)) return found;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// On this node or the first descendant, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Removed components stay in the list, disabled for good, until the node goes.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Geometry. "Local" is the parent's space, whose origin is the parent's pivot.
    /// The rectangle in the node's own space.
    Rect GetRect() const { return RectIn(ParentRect()); }
    Vec2 LocalPosition() const { return AnchorPointIn(ParentRect()) + position; }
    void SetLocalPosition(Vec2 local) { position = local - AnchorPointIn(ParentRect()); }
    /// Gives the rectangle this size whatever the anchors.
    void SetRectSize(Vec2 wanted) { size += wanted - GetRect().Size(); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 world);
    Affine WorldTransform() const;
    /// The same with every `drawOffset` applied: where the node is seen.
    Affine DrawnTransform() const;
    Rect WorldRect() const { return WorldTransform().Bounds(GetRect()); }

    /// The same, for a walk down the tree that knows the parent's rectangle already.
    Rect RectIn(const Rect& parentRect) const;
    Affine TransformIn(const Rect& parentRect) const;

private:
    friend class Scenes;
    explicit Node(std::string nodeName);

    static bool IsLiving(const Component& component);
    Rect ParentRect() const { return parent_ ? parent_->GetRect() : Rect(); }
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<Node*>& nodes);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool building_ = false;
    bool destroyed_ = false;
};

}  // namespace kolbrix
