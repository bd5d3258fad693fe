/*
 * Builds the privacy dialog with its two checkboxes and three buttons, and fills the handles that
 * the panel's other methods use. It has to run before the panel is first enabled, since OnEnable
 * and OnUpdate use the consent text, the terms checkbox and the play button without checking them.
 */
#include "ui/account/ConsentRow.h"
#include "ui/account/IllustratedDialog.h"
#include "ui/account/PanelPrivacyPolicy.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

void PanelPrivacyPolicy::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1560, 780}, "Privacy_Title");
    const auto inside = IllustratedDialog::Build(dialog.content, "IconShield", "Privacy_", 210);
    privacyPolicyText = inside.text;
    inside.text.GetNode().name = "privacyPolicyText";
    // Of the 210 left free, this row covers 116 to 196 and the consent row 12 to 92, which leaves
    // 24 between them.
    termsCheck =
        kit::CheckBox(inside.below, "termsCheck", at::BottomBand(156, 80), "Privacy_AcceptTerms", kit::Body(32));
    const auto row = ConsentRow::Build(inside.below, at::BottomBand(52, 80));
    infoCheck = row.infoCheck;
    consentText = row.consentText;

    const Box size = at::Size(420, kit::kDialogButton.y);
    kit::Button(dialog.footer, "privacyButton", size, ButtonLook::Neutral, "Legal_Privacy", "IconShield")
        .OnClick(this, [] { OnClickPrivacy(); });
    kit::Button(dialog.footer, "termsButton", size, ButtonLook::Neutral, "Legal_Terms", "IconDocument")
        .OnClick(this, [] { OnClickTerms(); });
    playButton = kit::Button(dialog.footer, "playButton", size, ButtonLook::Ok, "Privacy_Play", "IconPlay")
                     .OnClick(this, &PanelPrivacyPolicy::OnClickPlay);
    // Blocked from the start; OnUpdate releases it once the terms are ticked.
    playButton->SetAvailable(false);
    playImage = playButton->image;
    playImage->GetNode().name = "playImage";
    SetActive(false);
}

}  // namespace kolbrix
