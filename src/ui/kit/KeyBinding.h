// The keyboard as further fingers.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/Box.h"

namespace kolbrix {
class PushButton;
}

namespace kolbrix::kit {

/// Each of the keys presses the button for as long as it is held, and clicks it as it goes down. Like a finger, it gets
/// nowhere while the button is covered. The names are those of `KeyPress`.
void BindKeys(PushButton& button, std::vector<std::string> keys);
bool IsHeldByKey(const PushButton& button);

/// A small picture of a key, on the button.
void KeyCap(PushButton& button, const Box& box, std::string_view legend);

}  // namespace kolbrix::kit
