/*
 * Makes a neutral button with a named label, and later finds the button again from that label to
 * show its state.
 */
#include "ui/kit/SwitchButton.h"

namespace kolbrix::kit {

PushButton& SwitchButton(Node& parent, std::string name, const Box& box, std::string labelName) {
    PushButton& button = Button(parent, std::move(name), box, ButtonLook::Neutral);
    button.label->GetNode().name = std::move(labelName);
    button.label->style.letterCase = LetterCase::Unchanged;
    return button;
}

void ShowSwitch(Text& label, bool isOn, const std::string& icon) {
    // The label must sit under a `PushButton`, as the result is used unchecked.
    PushButton& button = *label.GetNode().GetInParents<PushButton>();
    label.SetText(isOn ? "On" : "Off");
    button.SetLook(isOn ? ButtonLook::Neutral : ButtonLook::Blocked);
    if (!icon.empty()) button.icon->SetSprite(isOn ? icon : icon + "Off");
}

}  // namespace kolbrix::kit
