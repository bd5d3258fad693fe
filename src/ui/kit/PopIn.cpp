/*
 * Each time its node is enabled, a small component snaps it to 0.6 of full size and springs it to
 * 1, in real time.
 */
#include "ui/kit/PopIn.h"

#include "engine/animation/Tween.h"

namespace kolbrix::kit {
namespace {

class PopIn : public Component {
public:
    explicit PopIn(float delay) : delay_(delay) {}

protected:
    void OnEnable() override {
        constexpr float kStartScale = 0.6F;
        constexpr float kSeconds = 0.35F;
        // A spring left from an earlier showing would fight the new one over the scale.
        spring_.Kill();
        GetNode().scale = {kStartScale, kStartScale};
        spring_ = tween::Scale(GetNode(), 1, kSeconds).SetEase(Ease::OutBack).SetDelay(delay_).UseRealTime();
    }

private:
    float delay_;
    Tween spring_;
};

}  // namespace

void PopInWhenShown(Node& node, float delay) {
    node.Add<PopIn>(delay);
}

}  // namespace kolbrix::kit
