#pragma once

namespace kolbrix {
class Node;
}

namespace kolbrix::kit {

/// Makes a node of scale 1 spring up, `delay` seconds after each time that it comes into view.
void PopInWhenShown(Node& node, float delay = 0);

}  // namespace kolbrix::kit
