#include "progression/gifts/PanelRewards.h"

#include "progression/gifts/PanelGifts.h"
#include "progression/quests/PanelQuests.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

Node& PanelRewards::Parent() {
    return MenuRoot();
}

void PanelRewards::OnDisable() {
    // Or it would wake with the screen, and report a view that nobody had.
    if (panelQuests) panelQuests->SetActive(false);
}

void PanelRewards::ShowTab(bool gifts) {
    giftsButton->interactable = !gifts;
    questsButton->interactable = gifts;
    kit::SelectTab(*giftsButton, gifts);
    kit::SelectTab(*questsButton, !gifts);
    panelGifts->SetActive(gifts);
    panelQuests->SetActive(!gifts);
}

}  // namespace kolbrix
