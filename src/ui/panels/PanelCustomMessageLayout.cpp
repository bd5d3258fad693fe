#include "ui/kit/Kit.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {

void PanelCustomMessage::Build() {
    at::Fill().ApplyTo(GetNode());
    panel = kit::Group(GetNode(), "panel");
    kit::Shade(*panel);

    const kit::DialogParts dialog = kit::Dialog(*panel, "dialog", at::Center(0, -16, 1120, 600), {});
    title = dialog.title;
    message = kit::Label(dialog.content, "message", at::Fill(), kit::Body(44));
    closeButton = kit::CloseButton(dialog);

    const Box button = at::Size(kit::kDialogButton.x, kit::kDialogButton.y);
    noButton = kit::Button(dialog.footer, "noButton", button, ButtonLook::Decline);
    noButton->soundTapType = UITools::SoundTapType::UIBack;
    yesButton = kit::Button(dialog.footer, "yesButton", button, ButtonLook::Ok);
    okButton = kit::Button(dialog.footer, "okButton", button, ButtonLook::Ok);
    noText = noButton->label;
    yesText = yesButton->label;
    okText = okButton->label;

    panel->SetActive(false);
}

}  // namespace kolbrix
