/*
 * Builds the consent dialog once, stores the checkbox and its text for later use by the panel, and
 * leaves it hidden.
 */
#include "engine/ui/Toggle.h"
#include "ui/account/ConsentRow.h"
#include "ui/account/IllustratedDialog.h"
#include "ui/account/PanelLegalConditions.h"

namespace kolbrix {

void PanelLegalConditions::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1400, 680}, "Legal_Title");
    const auto inside = IllustratedDialog::Build(dialog.content, "IconDocument", "Legal_", 110);
    // The row is 80 high around a centre 52 from the bottom, so it covers 12 to 92 of the 110 left
    // free.
    const auto row = ConsentRow::Build(inside.below, at::BottomBand(52, 80));
    infoCheck = row.infoCheck;
    consentText = row.consentText;

    kit::Button(dialog.footer, "acceptButton", at::Size(400, kit::kDialogButton.y), ButtonLook::Ok, "Legal_Accept",
                "IconCheck")
        .OnClick(this, &PanelLegalConditions::OnClickAccept);
    SetActive(false);
}

}  // namespace kolbrix
