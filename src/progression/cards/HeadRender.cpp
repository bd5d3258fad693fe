/*
 * Fills an already built card with a footballer's face, name and rarity and, when given a player's
 * record of the card, with its level or its collected tokens. Setup drives it all: first the art
 * of the rarity, then the progress, which depends on whether the card is owned. Each of the two
 * highlight frames has its own tween, and whether that runs decides if the frame can be switched
 * on or off. A tap hands the stored index to the team panel.
 */
#include "progression/cards/HeadRender.h"

#include <fmt/core.h>

#include "core/avatar/HeadView.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/PlayerInfo.h"
#include "core/profile/CardPlayer.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/cards/Highlight.h"
#include "progression/team/PanelTeam.h"

namespace kolbrix {

void HeadRender::Setup(int i, const PlayerInfo& playerInfo, const CardPlayer* cardPlayer, int glassesIndex,
                       int hatIndex) {
    headRenderButton->interactable = true;
    index = i;
    playerName->SetText(playerInfo.Name);
    customIcon->SetActive(i == kNoIndex);
    skeletonAnimationHead->SetActive(true);
    skeletonAnimationHead->Setup(playerInfo, glassesIndex, hatIndex);
    ShowRarity(playerInfo);
    // Both highlights end with each Setup, so a frame that should stay has to be enabled again
    // afterwards.
    DisableFrameIcon();
    DisableViewIcon();
    if (cardPlayer) ShowProgress(playerInfo, *cardPlayer);
}

void HeadRender::ShowRarity(const PlayerInfo& playerInfo) {
    const std::string& rarity = NameOf(playerInfo.Rarity());
    back->SetSprite("Card" + rarity);
    // The shade shares the sprite of the back, so it keeps the card's outline for every rarity.
    locked->sprite = back->sprite;
    frameIcon->SetSprite("Frame" + rarity);
    viewIcon->sprite = frameIcon->sprite;
    fillCards->color = GameInfo().gameSettings->colorSettings.Of(playerInfo.Rarity());
    rarityPlate->SetSprite("RarityPlate" + rarity);
    rarityText->SetKey("Rarity_" + rarity);
    crown->SetActive(playerInfo.Rarity() == Structs::CardRarity::Legendary);
}

void HeadRender::ShowProgress(const PlayerInfo& playerInfo, const CardPlayer& cardPlayer) {
    levelText->SetNumber(cardPlayer.level);
    levelText->GetNode().Parent()->SetActive(cardPlayer.owned);
    const int average = CardPlayerStats::GetAverageStats(playerInfo.GetCardStats(cardPlayer.level));
    averageText->SetNumber(average);
    averageText->color = GameInfo().gameSettings->GetColor(average);
    averageText->GetNode().Parent()->SetActive(cardPlayer.owned);

    const auto upgrade = GameInfo().economySettings->GetUpgradeCard(cardPlayer.level, playerInfo.Rarity());
    // The arrow needs a price above 0: an upgrade that costs nothing counts as none to offer.
    arrowUpgrade->SetActive(index != kNoIndex && cardPlayer.CanUpgradeCard(playerInfo) && upgrade.cost > 0);
    backNew->SetActive(cardPlayer.owned && !cardPlayer.hasSeen);
    locked->SetActive(!cardPlayer.owned);
    backCards->SetActive(!cardPlayer.owned);
    // An owned card has its token bar hidden, so the text and the fill below can stay stale.
    if (cardPlayer.owned) return;
    fillText->SetText(fmt::format("{}/{}", cardPlayer.tokens, upgrade.tokens));
    // With 5 of 20 tokens the bar fills to 0.25; the casts keep that fraction.
    fillCards->fillAmount = static_cast<float>(cardPlayer.tokens) / static_cast<float>(upgrade.tokens);
}

void HeadRender::EnableFrameIcon() {
    StartHighlight(frameIcon, frameIconTween);
}

void HeadRender::DisableFrameIcon() {
    StopHighlight(frameIcon, frameIconTween);
}

void HeadRender::EnableViewIcon() {
    StartHighlight(viewIcon, viewIconTween);
}

void HeadRender::DisableViewIcon() {
    StopHighlight(viewIcon, viewIconTween);
}

void HeadRender::OnClick() const {
    PanelTeam::instance->PickPlayer(index);
}

}  // namespace kolbrix
