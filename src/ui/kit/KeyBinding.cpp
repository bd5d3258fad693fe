/*
 * Lets keys hold and click a button. `BindKeys` puts a component on the button's node, which hears
 * key presses while enabled and keeps the set of keys now down; `IsHeldByKey` asks that set.
 */
#include "ui/kit/KeyBinding.h"

#include "engine/Engine.h"
#include "engine/ui/PointerRouter.h"
#include "ui/kit/Kit.h"

namespace kolbrix::kit {
namespace {

// Hit-tests the centre of the node's visible part, and says yes only if the node's own placement
// is the one found there.
bool IsWithinReach(const Node& node) {
    const std::vector<Placement>& placements = Service<Stage>().Collect();
    const auto placed = std::ranges::find(placements, &node, &Placement::node);
    if (placed == placements.end() || !PointerRouter::Reacts(*placed)) return false;
    return Stage::HitTest(placements, placed->camera->WorldToScreen(placed->VisibleBounds().Center())) == &*placed;
}

class KeyBinding : public Component {
public:
    KeyBinding(PushButton& button, std::vector<std::string> keys) : button_(button), keys_(std::move(keys)) {}

    bool IsHeld() const { return !held_.empty(); }

protected:
    void OnEnable() override { Listen(Input::Get().keyPressed, &KeyBinding::OnKey); }
    // The button lets go by itself.
    void OnDisable() override { held_.clear(); }

private:
    void OnKey(const KeyPress& key) {
        // Repeats are dropped, or a held key would click again and again.
        if (key.repeat || std::ranges::find(keys_, key.name) == keys_.end()) return;
        if (!key.down) {
            // A key that was refused on its way down is not in the set, so its release is ignored.
            if (held_.erase(key.name) > 0) button_->Hold(false);
        } else if (IsWithinReach(GetNode())) {
            // Noted before `Hold`, so `IsHeldByKey` is already true during the click.
            held_.insert(key.name);
            button_->Hold(true);
            if (button_) button_->OnPointerClick({});
        }
    }

    Handle<PushButton> button_;
    std::vector<std::string> keys_;
    std::set<std::string> held_;
};

}  // namespace

void BindKeys(PushButton& button, std::vector<std::string> keys) {
    button.GetNode().Add<KeyBinding>(button, std::move(keys));
}

bool IsHeldByKey(const PushButton& button) {
    const KeyBinding* binding = button.GetNode().Get<KeyBinding>();
    return binding && binding->IsHeld();
}

void KeyCap(PushButton& button, const Box& box, std::string_view legend) {
    Node& cap = Picture(button.GetNode(), "keyCap", box, "KeyCap").GetNode();
    Label(cap, "legend", at::Fill(6, 2, 6, 10), Strong(28).In(palette::kInk), legend);
}

}  // namespace kolbrix::kit
