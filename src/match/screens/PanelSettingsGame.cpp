/*
 * Runs the pause dialog: two sound switches, the version and user labels, and the ways out. The
 * flags live in GameManager, and both switches change them through Flip. Closing is handed to
 * PanelGame, while giving up asks for confirmation before it reaches GameDirector.
 */
#include "match/screens/PanelSettingsGame.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/text/Localization.h"
#include "match/GameDirector.h"
#include "match/screens/PanelGame.h"
#include "platform/Platform.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/analytics/Report.h"
#include "ui/kit/SwitchButton.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {

Node& PanelSettingsGame::Parent() {
    return GameDirector::instance->panelGame->GetNode();
}

void PanelSettingsGame::OnEnable() {
    SetLabelSound();
    labVersion->SetText("V: " + Platform::Get().device.appVersion);
    const auto& parameters = PersistentDataObject::instance;
    // Without the parameters object the label shows just its "ID: " prefix.
    labUserId->SetText("ID: " + (parameters ? parameters->GetString(STRING_PARAMS::userId) : ""));
    ReportScreenView(SCREENS::Partido_Ajustes, "Partido", "Ajustes");
}

void PanelSettingsGame::ClosePanel() {
    GameDirector::instance->panelGame->CloseSettings();
}

void PanelSettingsGame::OnMusic() {
    Flip(GameManager::instance->isMusicOn);
}

void PanelSettingsGame::OnSFX() {
    Flip(GameManager::instance->isSoundOn);
}

// Takes the manager's flag by reference, so the change is made in place. It must come before the
// event and the redraw, since both follow from the new value.
void PanelSettingsGame::Flip(bool& isOn) {
    isOn = !isOn;
    EventsManager::CastChangeSound();
    SetLabelSound();
}

void PanelSettingsGame::SetLabelSound() {
    kit::ShowSwitch(*labMusic, GameManager::instance->isMusicOn, "IconMusic");
    kit::ShowSwitch(*labSound, GameManager::instance->isSoundOn, "IconSound");
}

void PanelSettingsGame::OnClickGiveUp() {
    PanelCustomMessage::ShowMsg(Tr("Label_LeaveMatchDescription"), Tr("Label_LeaveMatch"), Tr("Label_Yes"),
                                Tr("Label_No"), Guard([] { GameDirector::instance->GiveUp(); }), {}, {});
}

}  // namespace kolbrix
