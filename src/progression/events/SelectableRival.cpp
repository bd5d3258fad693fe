/*
 * Fills one rival's card and reports a tap on it. Setup remembers the slot, and SelectRival passes
 * that number to the king of the hill view, so a card must be set up before it can be tapped.
 */
#include "progression/events/SelectableRival.h"

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/HeadView.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelEvents.h"

namespace kolbrix {

void SelectableRival::Setup(int slot, const EventData::KingOfTheHillMatchData& currentMatch) {
    index = slot;
    const EventData::RivalMatchData& rival = At(currentMatch.rivals, slot);
    // The footballer comes from the event manager, while the level and the prize come from the
    // step's own data for the same slot.
    const PlayerInfo& player = Profile().eventManager->RivalInSlot(currentMatch, slot);
    playerTeamIcon->sprite = ResourcesDirector::LoadTeam(player.TeamId);
    playerName->SetText(player.Name);
    playerLevel->SetText(Tr("Level", "#", rival.levelRival));
    skeletonAnimationHead->Setup(player);
    cardIcon->SetSprite("Card" + NameOf(player.Rarity()));
    cardFrame->SetSprite("Frame" + NameOf(player.Rarity()));

    // Layers and tints are matched by position, so this order has to agree with the one that
    // IconLayers answers in, and there must be a tint for every layer.
    const std::array layers{bigBackIcon, backIcon, beatIcon, topIcon, shineIcon};
    const std::array tints = GameInfo().gameSettings->colorSettings.IconLayers(player.Rarity());
    for (std::size_t i = 0; i < layers.size(); ++i) layers[i]->color = tints[i];
    reward.Show(rival);
}

void SelectableRival::SelectRival() {
    PanelEvents::instance->eventKingOfTheHill->OnSelectRival(index);
}

}  // namespace kolbrix
