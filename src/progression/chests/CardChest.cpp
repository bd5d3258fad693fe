/*
 * Dresses a card for one line of a chest and plays its small effects. `Setup` clears the optional
 * parts, then picks a path by reward type; items, tokens and footballers all pass through
 * `ShowRarity`, which colours both sides and the glow. The owner moves the card and turns its
 * `body`, while `Place` works out from that turn which side is seen.
 */
#include "progression/chests/CardChest.h"

#include <fmt/core.h>

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/data/PowerUpManager.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/cards/HeadRender.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;
using Structs::ChestRewardType;

constexpr float kSlideDistance = 10000;
constexpr float kSlideSeconds = 0.5F;
constexpr float kSweepReach = 520;
constexpr float kSweepSeconds = 1;

std::string Quantity(int amount) {
    // Zero or less leaves the text empty rather than showing "+0".
    return amount > 0 ? fmt::format("+{}", amount) : "";
}

}  // namespace

void CardChest::Setup(const ChestManager::RewardChest& line, bool finalResult) {
    reward = line;
    GetNode().name = fmt::format("CardChest_{}", line.idCard);
    // `Setup` can run twice on one card, as it does when an extra card is earned, so the parts
    // that depend on the reward start hidden.
    cardIcon->SetActive(false);
    headRender->SetActive(false);
    teamIcon->SetActive(false);
    backCard->SetActive(true);
    quantityText->SetText(Quantity(line.amountReward));
    switch (line.rewardType) {
        case ChestRewardType::Gold: return ShowItem("Shop_CoinPack3", CardRarity::Common, "Shop_Coins");
        case ChestRewardType::Gems: return ShowItem("Shop_GemsPack3", CardRarity::Common, "Shop_Gems");
        case ChestRewardType::Card: return ShowPlayer(finalResult);
        case ChestRewardType::Tokens: return ShowTokens();
        case ChestRewardType::PowerUps:
            return ShowItem(PowerUpSpriteName(line.idCard), CardRarity::Epic,
                            "BallName_" + NameOf(At(GameInfo().powerUpManager->powerUps, line.idCard).type));
    }
}

void CardChest::ShowItem(std::string_view icon, CardRarity rarity, std::string_view nameKey) {
    ShowRarity(rarity);
    cardIcon->SetSprite(icon);
    cardIcon->SetActive(true);
    playerNameText->SetKey(nameKey);
}

void CardChest::ShowTokens() {
    ShowItem(TokenSpriteName(reward.cardRarity), reward.cardRarity, "Shop_Token");
}

void CardChest::ShowPlayer(bool finalResult) {
    const PlayerInfo* player = GameInfo().kolbrixData->GetPlayer(reward.idCard);
    // Cards for which the league has no footballer are paid as tokens.
    if (!player) return ShowTokens();
    ShowRarity(player->Rarity());
    playerNameText->SetText(player->Name);
    // Of 10 cards with 4 turned into tokens, the final result shows "+6"; the 4 are counted on a
    // line of tokens.
    if (finalResult) quantityText->SetText(Quantity(reward.amountReward - reward.extraTokens));
    teamIcon->sprite = ResourcesDirector::LoadTeam(player->TeamId);
    teamIcon->GetNode().scale = {0, 0};
    teamIcon->SetActive(true);

    headRender->SetActive(true);
    headRender->Setup(HeadRender::kNoIndex, *player, Profile().cardsManager->GetPlayerCard(player->ID));
    for (const auto& mark : {headRender->customIcon, headRender->locked, headRender->backCards, headRender->backNew}) {
        mark->SetActive(false);
    }
    // The quantity takes its place.
    headRender->averageText->GetNode().Parent()->SetActive(false);
}

void CardChest::ShowRarity(CardRarity rarity) {
    frontCard->SetSprite("Card" + NameOf(rarity));
    backCard->SetSprite("Back" + NameOf(rarity));
    const Color color = GameInfo().gameSettings->colorSettings.Of(rarity);
    vfxGlow->Get<CanvasGroup>()->tint = color;
    vfxFlip->color = Lerp(color, kWhite, 0.35F);
}

void CardChest::Hide() {
    // The id is shared, so this stops the reveal tweens of whichever card is in flight. Call it
    // before starting those of the next card.
    tween::KillAll(kRevealAnimations);
    // The slide is no part of the reveal: quick taps would leave the card stranded on the screen.
    if (slide_.IsActive()) return;
    slide_ = tween::MoveX(*this, GetNode().position.x - kSlideDistance, kSlideSeconds)
                 .SetEase(Ease::InCubic)
                 .OnComplete(this, [this] { SetActive(false); });
}

void CardChest::SmallVFX() {
    vfxGlow->SetActive(false);
}

void CardChest::Flourish() {
    vfxFlip->Play();
}

void CardChest::SetShining(bool shining) {
    // The sweep loops for ever, so the old one has to go before another starts or the light is
    // switched off.
    tween::KillAllOf(*shine);
    shine->SetActive(shining);
    if (!shining) return;
    shine->position.y = -kSweepReach;
    tween::MoveY(shine, kSweepReach, kSweepSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever);
}

void CardChest::Place(Placement& /*placement*/) {
    // The sides swap where the card is edge-on. At a turn of -95 the cosine is about -0.09 and the
    // back shows; past -270 it is positive and the face shows, up to -360.
    const bool faceUp = std::cos(Radians(body->turn)) >= 0;
    face->alpha = faceUp ? 1 : 0;
    geoBackCard->alpha = faceUp ? 0 : 1;
}

}  // namespace kolbrix
