/*
 * Walks the tree from each running camera's node down into one flat list, cameras of lower depth
 * first, and finds which entry a tap reaches. The engine's draw event runs Collect and hands its
 * list to whoever listens to `collected`. Visit starts each node from a copy of its parent's
 * placement, so what that holds carries down the tree. HitTest reads such a list from its end,
 * where the topmost entries are.
 */
#include "engine/render/Stage.h"

#include <ranges>

#include "engine/Engine.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Pointer.h"

namespace kolbrix {

Rect Placement::VisibleBounds() const {
    const Rect onScreen = world.Bounds(rect).Intersection(camera->View());
    return clip ? onScreen.Intersection(*clip) : onScreen;
}

std::optional<Rect> Placement::Painted() const {
    std::optional<Rect> painted;
    // Put as a negation, so that an alpha of NaN counts as unseen too.
    if (!(tint.a > 0)) return painted;
    for (const auto& component : node->Components()) {
        const Graphic* graphic = component->IsRunning() ? component->AsGraphic() : nullptr;
        const std::optional<Rect> own = graphic ? graphic->Painted(rect) : std::nullopt;
        if (!own) continue;
        painted = painted ? Rect{glm::min(painted->min, own->min), glm::max(painted->max, own->max)} : *own;
    }
    return painted;
}

bool Placement::Holds(Vec2 screenPoint, const Rect& area) const {
    const Vec2 at = camera->ScreenToWorld(screenPoint);
    // None when the transform cannot be undone; such a node holds no point. The clip is in world
    // units, so it is tested with `at`, before the point goes into the node's space.
    const std::optional<Affine> toNode = world.Inverse();
    return toNode && (!clip || clip->Contains(at)) && area.Contains(*toNode * at);
}

Stage::Stage() {
    Engine::Get().draw.Add(this, [this] { collected.Cast(Collect()); });
}

void Stage::AddCamera(Camera& camera) {
    if (std::ranges::count(cameras_, Handle(camera)) == 0) cameras_.emplace_back(camera);
}

const std::vector<Placement>& Stage::Collect() {
    // Comes first, since depthOf follows the handles unchecked. A camera that has stopped is
    // dropped, and only AddCamera brings it back.
    std::erase_if(cameras_, [](const Handle<Camera>& camera) { return !camera || !camera->IsRunning(); });
    const auto depthOf = [](const Handle<Camera>& camera) { return camera->depth; };
    if (!std::ranges::is_sorted(cameras_, {}, depthOf)) std::ranges::stable_sort(cameras_, {}, depthOf);

    placements_.clear();
    for (const Handle<Camera>& camera : cameras_) {
        camera->FitToScreen();
        const Node& parent = *camera->GetNode().Parent();
        const auto first = std::ssize(placements_);
        Visit(camera->GetNode(), {.camera = camera.Get(), .world = parent.WorldTransform(), .rect = parent.GetRect()});
        // Sorted within this camera's stretch alone, so no sortingOrder lifts a node over a camera
        // that comes later. Orders 0, 5, 0 become 0, 0, 5, the equal ones staying in tree order.
        const auto added = placements_ | std::views::drop(first);
        if (!std::ranges::is_sorted(added, {}, &Placement::sortingOrder)) {
            std::ranges::stable_sort(added, {}, &Placement::sortingOrder);
        }
    }
    return placements_;
}

void Stage::Visit(Node& node, const Placement& parent) {
    Affine local = node.TransformIn(parent.rect);
    // Added in the parent's space and before the product, so the offset moves the children too,
    // while `rect` stays as laid out.
    local.origin += node.drawOffset;
    Placement here = parent;
    here.node = &node;
    here.world = parent.world * local;
    here.rect = node.RectIn(parent.rect);
    // Adds up down the tree: 3 below a parent's 2 gives 5.
    here.sortingOrder += node.sortingOrder;

    for (const auto& component : node.Components()) {
        if (component->IsRunning()) component->Place(here);
    }
    // A second pass, so that each running component has had its Place before the tint and
    // rectangle are read.
    for (const auto& component : node.Components()) {
        Graphic* graphic = component->IsRunning() && here.tint.a > 0 ? component->AsGraphic() : nullptr;
        if (graphic) graphic->Prepare(here.rect);
    }
    placements_.push_back(here);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActiveInHierarchy()) Visit(node.Child(i), here);
    }
}

const Placement* Stage::HitTest(const std::vector<Placement>& placements, Vec2 screenPoint) {
    const auto handlerOf = [](const Node& node) -> PointerHandler* {
        for (const auto& component : node.Components()) {
            if (PointerHandler* handler = component->IsRunning() ? component->AsPointerHandler() : nullptr)
                return handler;
        }
        return nullptr;
    };
    // A part of a button stands in for it; of anything else, it lets the tap through.
    const auto buttonOf = [&](const Node& part) -> const Placement* {
        // The nearest running handler above decides alone; those farther up are not asked.
        for (const Node* above = part.Parent(); above; above = above->Parent()) {
            const PointerHandler* handler = handlerOf(*above);
            if (!handler) continue;
            if (!handler->TakesTapsOnItsParts()) return nullptr;
            const auto found = std::ranges::find(placements, above, &Placement::node);
            return found != placements.end() && found->takesPointers ? &*found : nullptr;
        }
        return nullptr;
    };
    // The button whose part is the topmost shown under the point takes the tap, over whatever lies beneath: a badge
    // drawn over the neighbour's edge is the badge's. What a part does not show, or its masks cut off, reaches nothing.
    const Placement* partsButton = nullptr;
    for (const Placement& placement : placements | std::views::reverse) {
        if (!placement.takesPointers) continue;
        const PointerHandler* handler = handlerOf(*placement.node);
        if (!handler) {
            if (partsButton) continue;
            const std::optional<Rect> painted = placement.Painted();
            if (painted && placement.Holds(screenPoint, *painted)) partsButton = buttonOf(*placement.node);
            continue;
        }
        if (!placement.Holds(screenPoint, placement.rect)) continue;
        return partsButton ? partsButton : &placement;
    }
    // Reached when no handler's own rectangle holds the point: a badge reaching out past its
    // button still gives that button.
    return partsButton;
}

}  // namespace kolbrix
