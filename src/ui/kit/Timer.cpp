/*
 * Builds a pill with a round dial, a radial gold ring and a clock on it, and a label beside them,
 * all proportioned to the box's height.
 */
#include "ui/kit/Timer.h"

namespace kolbrix::kit {

TimerParts Timer(Node& parent, std::string name, const Box& box, std::string labelName) {
    // Taken from the box itself, so the box needs a real height, not a stretched one.
    const float height = box.size.y;
    Image& root = Picture(parent, std::move(name), box, "Pill");
    root.sliceScale = height / 64;
    Node& dial = Picture(root.GetNode(), "dial", at::Left(height * 0.45F, 0, height * 1.2F, height * 1.2F), "Circle",
                         palette::kInk)
                     .GetNode();
    Image& ring = Picture(dial, "timerImage", at::Fill(3), "Circle", palette::kGold);
    ring.fill = Image::Fill::Radial;
    Picture(dial, "clock", at::Fill(height * 0.14F), "IconClock");
    return {root, ring,
            Label(root.GetNode(), std::move(labelName), at::Fill(height * 1.1F, 0, 16, 0), Strong(height * 0.58F))};
}

}  // namespace kolbrix::kit
