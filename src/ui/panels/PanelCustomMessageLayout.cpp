/*
 * Builds the box once, with all its buttons in place; `ShowMsgListener` later picks which of them
 * are active.
 */
#include "ui/kit/Kit.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {

void PanelCustomMessage::Build() {
    at::Fill().ApplyTo(GetNode());
    panel = kit::Group(GetNode(), "panel");
    kit::Shade(*panel);

    const kit::DialogParts parts = kit::Dialog(*panel, "dialog", at::Center(0, -16, 1120, 600), {});
    dialog = parts.frame;
    title = parts.title;
    message = kit::Label(parts.content, "message", at::Fill(), kit::Body(44));
    closeButton = kit::CloseButton(parts);

    const Box button = at::Size(kit::kDialogButton.x, kit::kDialogButton.y);
    noButton = kit::Button(parts.footer, "noButton", button, ButtonLook::Decline);
    noButton->soundTapType = UITools::SoundTapType::UIBack;
    yesButton = kit::Button(parts.footer, "yesButton", button, ButtonLook::Ok);
    okButton = kit::Button(parts.footer, "okButton", button, ButtonLook::Ok);
    // The labels are kept because their texts change with each message.
    noText = noButton->label;
    yesText = yesButton->label;
    okText = okButton->label;

    // Only the inner panel is hidden. The component's own node is left active, so that `OnEnable`
    // can subscribe the box to requests.
    panel->SetActive(false);
}

}  // namespace kolbrix
