/*
 * Builds the pause dialog once, leaves it inactive and connects its controls to the panel's
 * handlers. The cross and the resume button share ClosePanel, and Escape is bound to resume.
 * SetLabelSound writes to the switch labels taken here, so they must be stored before the panel is
 * first enabled.
 */
#include "match/screens/PanelSettingsGame.h"
#include "ui/kit/KeyBinding.h"
#include "ui/kit/SwitchButton.h"

namespace kolbrix {
namespace {

// The caption and the switch are both children of the dialog's content, and share x to stay in one
// column.
PushButton& CaptionedSwitch(Node& parent, std::string name, float x, std::string_view key, std::string labelName) {
    kit::Caption(parent, "caption", at::Top(x, -44, 340, 56), kit::Strong(42).In(palette::kInk), key);
    return kit::SwitchButton(parent, std::move(name), at::Top(x, -148, 300, 128), std::move(labelName));
}

}  // namespace

void PanelSettingsGame::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {960, 620}, "Pause_Title");
    // The game's time stands still while this dialog is open, so a transition counted in game time
    // would not advance.
    useRealTime = true;
    kit::CloseButton(dialog).OnClick(this, &PanelSettingsGame::ClosePanel);

    musicButton = CaptionedSwitch(dialog.content, "musicButton", -190, "Pause_Music", "labMusic");
    soundButton = CaptionedSwitch(dialog.content, "soundButton", 190, "Pause_Sound", "labSound");
    musicButton->OnClick(this, &PanelSettingsGame::OnMusic);
    soundButton->OnClick(this, &PanelSettingsGame::OnSFX);
    // These are the switches' own labels, created under the names passed above, not extra texts.
    labMusic = musicButton->label;
    labSound = soundButton->label;

    const kit::Type small = kit::Body(28).In(palette::kFadedInk).Loose();
    labVersion = kit::Label(dialog.content, "labVersion", at::BottomBand(62, 36), small);
    labUserId = kit::Label(dialog.content, "labUserId", at::BottomBand(24, 36), small);

    const Box size = at::Size(390, kit::kDialogButton.y);
    kit::Button(dialog.footer, "giveUpButton", size, ButtonLook::Decline, "Pause_GiveUp", "IconFlag")
        .OnClick(this, &PanelSettingsGame::OnClickGiveUp);
    PushButton& resume = kit::Button(dialog.footer, "resumeButton", size, ButtonLook::Ok, "Pause_Resume", "IconPlay");
    resume.OnClick(this, &PanelSettingsGame::ClosePanel);
    // On the corner, clear of the label, which is long in some languages.
    kit::KeyCap(resume, at::TopRight(-6, 12, 76, 46), "Esc");
    kit::BindKeys(resume, {"Escape"});
    SetActive(false);
}

}  // namespace kolbrix
