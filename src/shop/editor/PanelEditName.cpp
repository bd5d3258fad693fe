#include "shop/editor/PanelEditName.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/util/VossbergUtils.h"
#include "engine/ui/InputField.h"
#include "match/tutorial/TutorialManager.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

void PanelEditName::OnEnable() {
    Setup();
    OnUpdate();
    playerName->BeginEdit();
    Listen(EventsManager::OnUpdate, &PanelEditName::OnUpdate);
}

void PanelEditName::Setup() {
    playerName->SetText(Profile().customPlayer.Name);
}

bool PanelEditName::IsLongEnough() const {
    constexpr std::size_t kShortestName = 3;
    return playerName->Length() >= kShortestName;
}

void PanelEditName::OnUpdate() {
    saveButton->SetAvailable(IsLongEnough() && playerName->GetText() != Profile().customPlayer.Name);
}

void PanelEditName::ChangeName() {
    const std::string name = playerName->GetText();
    if (!IsLongEnough() || name != VossbergUtils::RemoveAllSpecialCharacters(name)) return ShowToast("Label_ValidName");
    Profile().customPlayer.Name = name;
    PanelCustomPlayer::instance->SavePlayer();
    Hide(/*obligue=*/true, 0);
    if (Profile().tutorialDone) return;
    closeButton->interactable = true;
    TutorialManager::instance->CompletePhase();
}

}  // namespace kolbrix
