/*
 * Fills and closes the page where a rival is chosen. Setup shows the page, describes the player's
 * own footballer and hands each card its slot of the present step. It also notes whether a rival
 * was already chosen, which later decides how far OnClosePanel goes back.
 */
#include "progression/events/PanelSelectRival.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelEvents.h"
#include "progression/events/SelectableRival.h"
#include "ui/menu/OwnAvatar.h"

namespace kolbrix {

void PanelSelectRival::Setup(const EventData::KingOfTheHillData& data, const TeamInfo& localTeam,
                             const PlayerInfo& localPlayer, int localLevel) {
    Show(0);
    local.Describe(localPlayer, localLevel);
    local.teamIcon->sprite = ResourcesDirector::LoadTeamCrest(localTeam.ID);
    ShowOwnAvatar(*local.player, localPlayer);

    const EventManager& run = *Profile().eventManager;
    const EventData::KingOfTheHillMatchData& step = At(data.matchList, run.CurrentStep());
    matchesAmount->SetText(run.ProgressText());
    // Taken once, at setup: a selectedRival that is no index into this step's rivals counts as no
    // choice.
    hasRival_ = HasIndex(step.rivals, run.selectedRival);
    // Each card reads the rival at its own index, so a step needs at least as many rivals as there
    // are cards.
    for (int index = 0; index < Count(selectableRivals); ++index) At(selectableRivals, index)->Setup(index, step);
}

void PanelSelectRival::OnClosePanel() {
    if (hasRival_) {
        Hide();
    } else {
        PanelEvents::instance->Hide();
    }
}

void PanelSelectRival::SetAvatarsActive(bool active) const {
    local.player->SetActive(active);
    for (const Handle<SelectableRival>& card : selectableRivals) card->SetActive(active);
}

}  // namespace kolbrix
