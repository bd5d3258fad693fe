/*
 * Lays out the rename dialog and fills the handles that PanelEditName works through, leaving it
 * hidden until the editor shows it.
 */
#include "shop/editor/PanelEditName.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

void PanelEditName::Build() {
    // As many of the widest letters as a card's name plate holds.
    constexpr std::size_t kLongestName = 12;
    const kit::DialogParts dialog = kit::Popup(*this, {1000, 560}, "Label_EditName");
    typeHide = TypeTransitions::Fade;
    closeButton = kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    playerName = kit::TextField(dialog.content, "playerName", at::Center(0, 44, 720, 116));
    // This bounds only the length of what is typed; the minimum of 3 and the check of the letters
    // come later, in OnUpdate and ChangeName.
    playerName->characterLimit = kLongestName;
    kit::Caption(dialog.content, "hint", at::BottomBand(50, 80), kit::Body(32).In(palette::kFadedInk),
                 "Label_NameHint");
    saveButton =
        kit::Button(dialog.footer, "saveButton", at::Size(400, kit::kDialogButton.y), ButtonLook::Ok, "Button_Save");
    saveButton->OnClick(this, &PanelEditName::ChangeName);
    SetActive(false);
}

}  // namespace kolbrix
