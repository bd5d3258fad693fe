/*
 * Keeps the tree whole while callbacks change it, and works out where nodes lie. Switching,
 * moving, building and destroying all go through `RefreshActivation`, which settles the flags of a
 * subtree before its components hear of it. `Destroy` disables, marks, notifies and retires the
 * subtree in that order, then hands the memory to `Scenes`, so pointers held by calls under way
 * stay valid. Geometry is computed from the root down at each request and not cached.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kolbrix {
namespace {

struct Space {
    Affine toWorld;
    Rect rect;
};

// One walk down from the root: asking each ancestor for its own rectangle would walk up again from every one of them.
Space SpaceOf(const Node* node, bool drawn) {
    if (!node) return {};
    const Space outer = SpaceOf(node->Parent(), drawn);
    Affine local = node->TransformIn(outer.rect);
    // Shifted before the outer transform applies, so ancestors turn and scale the offset, and
    // descendants inherit it.
    if (drawn) local.origin += node->drawOffset;
    return {outer.toWorld * local, node->RectIn(outer.rect)};
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(new Node(std::move(childName)));
    child.parent_ = this;
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

Node& Node::Instantiate(std::string childName, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(childName));
    // Holds the new subtree inactive, so that the refresh below wakes it in one go, parents first.
    // Under an inactive parent that refresh changes nothing.
    child.building_ = true;
    child.activeInHierarchy_ = false;
    build(child);
    child.building_ = false;
    child.RefreshActivation();
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        // Depth first: a match deep under the first child wins over a second child of that name.
        Node* found = child->name == descendantName ? child.get() : child->Find(descendantName);
        if (found) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::string Node::Path() const {
    // The unnamed root is left out: a title in a panel of the scene Menu gives "Menu/Panel/Title".
    const bool isScene = !parent_ || !parent_->parent_;
    return isScene ? name : parent_->Path() + '/' + name;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise free this node and its subtree.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node& newParent) {
    if (destroyed_) return;
    // Under its own descendant the subtree would own itself and be cut off from the root.
    if (newParent.IsWithin(*this)) throw std::logic_error("the node " + Path() + " cannot go under itself");
    if (newParent.destroyed_) return Destroy();
    std::unique_ptr<Node> self = Detach();
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    RefreshActivation();
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    parent_ = &parent;
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C. `BringToFront`
    // passes 3, which is clamped to 2.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::BringToFront() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::KeepAcrossScenes() {
    Node& persistent = Service<Scenes>().Persistent();
    if (!IsWithin(persistent)) SetParent(persistent);
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActivation();
}

void Node::RefreshActivation() {
    // The flags settle first. A callback may switch nodes again, so each component looks at the state of its moment.
    std::vector<Component*> affected;
    SpreadActivation(affected);
    // Two passes, so every `Awake` comes before the first `OnEnable`. The pointers outlast a
    // callback that destroys nodes, as the memory is freed later.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = active_ && !building_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this flag alone, so when it stays the same nothing below can change.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivation(affected);
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (const auto& child : children_) child->CollectSubtree(nodes);
}

void Node::Destroy() {
    if (std::exchange(destroyed_, true)) return;
    // `destroyed_` now counts as inactive, so the components are disabled first. The subtree is
    // collected afterwards because `OnDisable` may move or destroy nodes.
    RefreshActivation();

    std::vector<Node*> subtree;
    CollectSubtree(subtree);
    // With every node marked, `OnDestroy` can neither move one out of the subtree nor destroy it a
    // second time.
    for (Node* node : subtree) node->destroyed_ = true;
    for (Node* node : subtree) {
        // By index: `OnDestroy` may add a component.
        for (std::size_t i = 0; i < node->components_.size(); ++i) node->components_[i]->RunDestroy();
    }

    // Only now, so that `OnDestroy` could still follow its handles.
    subtree.clear();
    // Collected again to take in children that `OnDestroy` added.
    CollectSubtree(subtree);
    for (Node* node : subtree) {
        for (const auto& component : node->components_) component->Retire();
        node->Retire();
    }
    Service<Scenes>().Bury(Detach());
}

void Node::DestroyChildren() {
    // Each call takes the child out of `children_`, hence the loop over a copy.
    for (Node* child : Children()) child->Destroy();
}

bool Node::IsLiving(const Component& component) {
    return component.IsAlive();
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    attached.Wake();
    attached.Refresh();
}

Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Node::RectIn(const Rect& parentRect) const {
    // In a parent 400 wide, anchors at 0 and 1 with a size of -20 give 380. A pivot of 0.5 then
    // sets the edges at -190 and 190, since the pivot is the origin.
    const Vec2 extent = parentRect.Size() * (anchorMax - anchorMin) + size;
    return {-extent * pivot, extent * (Vec2(1, 1) - pivot)};
}

Affine Node::TransformIn(const Rect& parentRect) const {
    // A turn of 60 halves the width, 90 leaves none and 180 gives -1, the mirror image.
    const float narrowing = turn == 0 ? 1 : std::cos(Radians(turn));
    return Affine::From(AnchorPointIn(parentRect) + position, rotation, {scale.x * narrowing, scale.y});
}

Affine Node::WorldTransform() const {
    return SpaceOf(this, /*drawn=*/false).toWorld;
}

Affine Node::DrawnTransform() const {
    return SpaceOf(this, /*drawn=*/true).toWorld;
}

void Node::SetWorldPosition(Vec2 world) {
    // A parent scaled to zero has no inverse; the position then stays as it was.
    const std::optional<Affine> toLocal = parent_ ? parent_->WorldTransform().Inverse() : Affine();
    if (toLocal) SetLocalPosition(*toLocal * world);
}

}  // namespace kolbrix
