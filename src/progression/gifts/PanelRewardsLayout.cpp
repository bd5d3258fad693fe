/*
 * Builds the rewards screen: two tab buttons above one page that holds both panels. The buttons
 * call the open methods, which show one panel and hide the other.
 */
#include "progression/gifts/PanelGifts.h"
#include "progression/gifts/PanelRewards.h"
#include "progression/quests/PanelQuests.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void PanelRewards::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Rewards_Title");
    Node& board = kit::Group(screen.content, "board", at::Center(0, 6, 1840, 920));
    giftsButton = kit::Tab(board, "giftsButton", at::Top(-236, -52, 460, 100), "Rewards_Gifts", "IconRewards")
                      .OnClick(this, &PanelRewards::OpenGiftsPanel);
    questsButton = kit::Tab(board, "questsButton", at::Top(236, -52, 460, 100), "Rewards_Quests", "IconQuests")
                       .OnClick(this, &PanelRewards::OpenQuestsPanel);

    // Starts 94 down while the tabs reach 102, so the page overlaps their lower edge by 8.
    Node& page = kit::Picture(board, "page", at::Fill(0, 94, 0, 0), "Panel").GetNode();
    panelGifts = page.Instantiate<PanelGifts>("panelGifts");
    panelQuests = page.Instantiate<PanelQuests>("panelQuests");
    // The screen opens on gifts, so the quests must not wake along with it.
    panelQuests->SetActive(false);
}

}  // namespace kolbrix
