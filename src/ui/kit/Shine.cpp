/*
 * Builds a masked window with a slanted, translucent strip inside, whose component moves it across
 * in an endless loop while enabled.
 */
#include "ui/kit/Shine.h"

#include "engine/animation/Tween.h"
#include "ui/kit/Kit.h"

namespace kolbrix::kit {
namespace {

constexpr float kSweepSeconds = 2;
/// The gleam travels this many widths to either side, which leaves a rest between two passes.
constexpr float kReach = 1.6F;

class Sweep : public Component {
protected:
    void OnEnable() override {
        // In a window 200 wide the strip runs from -320 to 320, mostly out of sight beyond the
        // mask.
        const float reach = GetNode().Parent()->GetRect().Size().x * kReach;
        GetNode().position.x = -reach;
        sweep_ = tween::MoveX(*this, reach, kSweepSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
    // The loop has no end of its own, and each enabling starts another.
    void OnDisable() override { sweep_.Kill(); }

private:
    Tween sweep_;
};

}  // namespace

Node& Shine(Node& parent, std::string name, const Box& box) {
    Node& window = Group(parent, std::move(name), box);
    window.Add<Mask>();
    // Read once, so the strip keeps its size if the window's height changes later.
    const float height = window.GetRect().Size().y;
    Node& gleam = Solid(window, "gleam", at::Size(height * 0.3F, height * 1.5F), kWhite.WithAlpha(0.4F)).GetNode();
    gleam.rotation = -20;
    gleam.Add<Sweep>();
    return window;
}

}  // namespace kolbrix::kit
