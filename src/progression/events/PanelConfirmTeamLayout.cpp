/*
 * Builds the dialog that asks whether to support a club: crest on the left, name, question and
 * warning on the right, and the two answers in the footer. The crest, name and question stay blank
 * until PanelConfirmTeam::Setup fills them.
 */
#include "progression/events/PanelConfirmTeam.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelConfirmTeam::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1120, 720}, "Event_SupportTeam");
    teamIcon = kit::Picture(dialog.content, "teamIcon", at::Left(190, 0, 330, 440));
    teamText = kit::Label(dialog.content, "teamText", at::Right(-310, 130, 600, 90), kit::Heading(72).Upper());
    teamText->color = palette::kGold;
    confirmText = kit::Label(dialog.content, "confirmText", at::Right(-310, 20, 600, 110), kit::Body(46));
    kit::Caption(dialog.content, "warning", at::Right(-310, -110, 600, 130), kit::Body(34).In(palette::kFadedInk),
                 "Event_SupportTeamWarning");

    const Box button = at::Size(kit::kDialogButton.x, kit::kDialogButton.y);
    // Declining takes the sound of going back in place of the button's usual one.
    kit::Button(dialog.footer, "cancelButton", button, ButtonLook::Decline, "Label_No")
        .OnClick(this, &PanelConfirmTeam::CancelTeam)
        .soundTapType = UITools::SoundTapType::UIBack;
    kit::Button(dialog.footer, "confirmButton", button, ButtonLook::Ok, "Label_Yes")
        .OnClick(this, &PanelConfirmTeam::ConfirmTeam);
    // Starts hidden; Setup shows it.
    SetActive(false);
}

}  // namespace kolbrix
