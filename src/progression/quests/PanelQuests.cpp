/*
 * Redraws the quest rows from the profile's quest manager whenever the tab is enabled. A day that
 * has run out is renewed first, so the rows show the new quests.
 */
#include "progression/quests/PanelQuests.h"

#include "core/profile/PlayerManager.h"
#include "progression/gifts/PanelRewards.h"
#include "progression/quests/QuestManager.h"
#include "services/analytics/Report.h"
#include "ui/menu/PanelPrepareMatch.h"

namespace kolbrix {

void PanelQuests::OnEnable() {
    Profile().questsManager->RefreshIfDue();
    Setup();
    ReportScreenView(SCREENS::Misiones);
}

void PanelQuests::Setup() {
    Profile().questsManager->SetupPanel(questItems, *questBigReward);
}

// A quest changes the same way on either screen, so the rows need not know which one holds them.
void RefreshQuestRows() {
    if (PanelRewards::IsIntantiate()) {
        PanelRewards::instance->panelQuests->Setup();
    } else {
        PanelPrepareMatch::instance->Setup();
    }
}

}  // namespace kolbrix
