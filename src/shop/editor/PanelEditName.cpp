#include "shop/editor/PanelEditName.h"

#include "core/EventsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/util/VossbergUtils.h"
#include "engine/Engine.h"
#include "engine/text/Characters.h"
#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"
#include "engine/ui/InputField.h"
#include "match/tutorial/TutorialManager.h"
#include "shop/editor/PanelCustomPlayer.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

constexpr std::size_t kShortestName = 3;

/// Long enough, of letters and digits only, and all of them in the typeface.
bool IsValid(const std::string& name) {
    // A letter that the typeface lacks would show as a box wherever the footballer goes.
    const auto isDrawn = [](char32_t letter) { return Service<Fonts>().Draws(letter); };
    const std::u32string letters = DecodeUtf8(name);
    return letters.size() >= kShortestName && name == VossbergUtils::RemoveAllSpecialCharacters(name) &&
           std::ranges::all_of(letters, isDrawn);
}

}  // namespace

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
    return playerName->Length() >= kShortestName;
}

void PanelEditName::OnUpdate() {
    saveButton->SetAvailable(IsLongEnough() && playerName->GetText() != Profile().customPlayer.Name);
}

void PanelEditName::ChangeName() {
    // A keyboard may send an accent as a mark of its own after the letter.
    const std::string name = unicode::Compose(playerName->GetText());
    if (!IsValid(name)) return ShowToast("Label_ValidName", *panelPunch);
    Profile().customPlayer.Name = name;
    PanelCustomPlayer::instance->SavePlayer();
    Hide(/*obligue=*/true, 0);
    if (Profile().tutorialDone) return;
    closeButton->interactable = true;
    TutorialManager::instance->CompletePhase();
}

}  // namespace kolbrix
