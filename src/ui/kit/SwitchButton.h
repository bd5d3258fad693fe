// A button that says "On" or "Off". Those two words are the same in every language.
#pragma once

#include "ui/kit/Kit.h"

namespace kolbrix::kit {

/// `labelName` is the node name of its label, which keeps the case of its words.
PushButton& SwitchButton(Node& parent, std::string name, const Box& box, std::string labelName);

/// Sets the word and the colour of the button that `label` is on. An `icon` has a twin whose name ends in "Off".
void ShowSwitch(Text& label, bool isOn, const std::string& icon = {});

}  // namespace kolbrix::kit
