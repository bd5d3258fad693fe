/*
 * Fills the question about supporting a club and runs the stored action on a yes; a no only hides
 * the dialog.
 */
#include "progression/events/PanelConfirmTeam.h"

#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kolbrix {

void PanelConfirmTeam::Setup(Action onConfirm, Sprite icon, std::string_view idTeam) {
    action = std::move(onConfirm);
    teamIcon->sprite = icon;
    // The id has to belong to a known club, as the result is dereferenced unchecked.
    teamText->SetText(GameInfo().kolbrixData->GetTeam(idTeam)->Name);
    confirmText->SetKey("Event_ConfirmTeam");
    Show(0);
}

void PanelConfirmTeam::ConfirmTeam() {
    if (action) action();
    Hide();
}

}  // namespace kolbrix
