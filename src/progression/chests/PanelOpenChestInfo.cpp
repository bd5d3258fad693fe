// The window under a revealed card, which counts up what the card brought.
#include <fmt/core.h>

#include "core/GameManager.h"
#include "core/audio/Sound.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/chests/CardChest.h"
#include "progression/chests/PanelOpenChest.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;
using Structs::ChestRewardType;

// A count lasts this long whatever its size, so 3 tokens and 3000 coins take the same time.
constexpr float kCountSeconds = 1;
/// Of each of the lock's, the crest's and the icon's movements.
constexpr float kStepSeconds = 0.5F;
constexpr float kCrestDelay = 0.25F;
constexpr float kNewLabelSeconds = 1;
constexpr float kShakeDegrees = 10;
// Counted in half periods of the sine, so ten make five full swings, and a whole number leaves the
// lock upright at the end.
constexpr float kShakeSwings = 10;
constexpr float kLockFlight = 2000;
constexpr float kShineSeconds = 3;

// The window's tweens all pass through here to carry the shared id, by which they can be addressed
// as one group. A tween started without it would stay outside that group.
Tween InReveal(Tween animation, Ease ease = Ease::OutQuad) {
    return animation.SetEase(ease).SetId(CardChest::kRevealAnimations);
}

// Hands `show` a float on its way between the two ends; rounding is left to the caller. `show`
// moves into the closure because it has to outlive this call.
Tween CountUp(const Object& owner, int from, int to, std::function<void(float)> show) {
    return InReveal(tween::Custom(
        owner, kCountSeconds, [] {},
        [from, to, show = std::move(show)](float t) {
            show(Lerp(static_cast<float>(from), static_cast<float>(to), t));
        }));
}

Color ColorOf(CardRarity rarity) {
    return GameInfo().gameSettings->colorSettings.Of(rarity);
}

}  // namespace

// Undoes whatever an earlier reveal left behind, even one cut short: a broken lock has its halves
// 2000 units apart, and a conversion to tokens may have stopped with the icon at scale zero. The
// two effects that play on enabling must be switched off here, or switching them on again would
// start nothing.
void PanelOpenChest::ResetInfoWindow() {
    cardInfoWindow->alpha = 0;
    cardInfoWindow->GetNode().scale = {1, 1};
    // Tokens keep the name of the footballer whose cards they were, and this one when they never were cards.
    itemNameText->SetKey("Shop_Token");
    rewardIcon->GetNode().scale = {1, 1};
    newCardText->SetActive(false);
    newParticles->SetActive(false);
    openLockVFX->SetActive(false);
    lockParent->SetActive(false);
    lockParent->rotation = 0;
    lockUp->position = {0, 0};
    lockDown->position = {0, 0};
}

// Also called a second time for the same card, by TransformInTokens, with a line of type Tokens.
// That branch starts no animation, so the chain ends there. The bar is emptied first because
// coins, gems and tokens never fill it.
void PanelOpenChest::SetRewardInfo(const RewardChest& line) {
    fillBar->fillAmount = 0;
    rewardIcon->SetActive(line.rewardType != ChestRewardType::PowerUps);
    switch (line.rewardType) {
        case ChestRewardType::Gold: return ShowBalance("Shop_Coins", "Gold", Profile().gold(), line.amountReward);
        case ChestRewardType::Gems:
            return ShowBalance("Shop_Gems", "Shop_GemsPack3", Profile().gems(), line.amountReward);
        case ChestRewardType::Card: return ShowCardProgress(line);
        case ChestRewardType::Tokens:
            progressAmountText->SetText(fmt::format("+{}", line.amountReward));
            return rewardIcon->SetSprite(TokenSpriteName(line.cardRarity));
        case ChestRewardType::PowerUps:
            // Power-ups have no goal to count towards, so the bar is simply full and serves as a
            // coloured backing for the number.
            fillBar->fillAmount = 1;
            fillBar->color = ColorOf(CardRarity::Epic);
            return ShowBalance("PowerUp_" + NameOf(static_cast<Structs::PowerUpTypes>(line.idCard)), {},
                               Profile().cardsManager->GetPowerUp(line.idCard)->amount, line.amountReward);
    }
}

// `total` already includes the gain, so the start is found by subtraction: 1250 coins after a gain
// of 50 count from 1200 to 1250.
void PanelOpenChest::ShowBalance(std::string_view nameKey, std::string_view icon, int total, int gained) {
    itemNameText->SetKey(nameKey);
    rewardIcon->SetSprite(icon);
    UpdateOnlyAmount(total - gained, total);
}

// Works back from the credited profile: a card that now has 7 tokens after a line of 3 counts from
// 4 to 7. `cardChestCurrent` must already be the card on show, as its crest is animated here.
void PanelOpenChest::ShowCardProgress(const RewardChest& line) {
    const PlayerInfo& player = *GameInfo().kolbrixData->GetPlayer(line.idCard);
    const CardPlayer& card = *Profile().cardsManager->GetPlayerCard(line.idCard);
    const CardRarity rarity = player.Rarity();
    itemNameText->SetText(player.Name);
    rewardIcon->SetSprite("Back" + NameOf(rarity));
    fillBar->color = ColorOf(rarity);
    InReveal(tween::Scale(cardChestCurrent->teamIcon, 1, kStepSeconds), Ease::OutBack).SetDelay(kCrestDelay);

    const int need = GameInfo().economySettings->GetUpgradeCard(0, rarity).tokens;
    const int after = card.tokens;
    const int before = after - line.amountReward;
    // The goal had been reached before this card, so no lock appears. With a need of 10 and a gain
    // of 3 the text runs from 10/10 to 13/10 while the bar stays full.
    if (before >= need) return TransformInTokens(line, rarity, need, need + line.amountReward, need);

    lockParent->SetActive(true);
    ShowProgress(static_cast<float>(before), need);
    // Copies the line rather than keeping the reference, since the unlocking may run this long
    // after the caller has returned.
    const Action fill = [=, this] { TransformInTokens(line, rarity, before, after, need); };
    // The goal was still ahead before this card, so ownership at this point means that the card
    // has just been unlocked.
    if (card.owned) {
        ShowUnlock(fill);
    } else {
        fill();
    }
}

void PanelOpenChest::ShowUnlock(Action then) {
    PlaySfx(&SoundBank::unlockPlayer);
    newCardText->SetActive(true);
    newCardText->GetNode().scale = {0, 0};
    InReveal(tween::Scale(newCardText, 1, kNewLabelSeconds), Ease::OutBack)
        .SetDelay(kStepSeconds)
        .OnComplete(this, [this, then = std::move(then)] {
            newParticles->SetActive(true);
            GameManager::instance->StartRoutine(ShineAnimation());
            BreakLock(then);
        });
}

void PanelOpenChest::BreakLock(Action then) {
    const auto shake = [this](float t) { lockParent->rotation = kShakeDegrees * std::sin(t * kShakeSwings * kPi); };
    InReveal(tween::Custom(
                 *this, kStepSeconds, [] {}, shake),
             Ease::InOutSine)
        .OnComplete(this, [this, then = std::move(then)] {
            openLockVFX->SetActive(true);
            // Both halves fly for the same time, so waiting for the lower one is enough.
            InReveal(tween::MoveY(lockUp, kLockFlight, kStepSeconds), Ease::InOutSine);
            InReveal(tween::MoveY(lockDown, -kLockFlight, kStepSeconds), Ease::InOutSine).OnComplete(this, then);
        });
}

// Fills the bar first, then swaps the card's icon for the token's if the line brought extra
// tokens. The swap happens while the icon is at scale zero, so the change of sprite is not seen.
void PanelOpenChest::TransformInTokens(const RewardChest& line, CardRarity rarity, int from, int to, int need) {
    const RewardChest tokens(ChestRewardType::Tokens, line.extraTokens, rarity);
    UpdateProgressBar(from, to, need, [this, tokens] {
        if (tokens.amountReward <= 0) return;
        InReveal(tween::Scale(rewardIcon, 0, kStepSeconds), Ease::InBack).OnComplete(this, [this, tokens] {
            convertTokenParticles->Play();
            InReveal(tween::Scale(rewardIcon, 1, kStepSeconds), Ease::OutBack);
            SetRewardInfo(tokens);
        });
    });
}

// `need` divides and so must be above zero. The text may pass the goal, but the bar stops at full.
void PanelOpenChest::ShowProgress(float value, int need) {
    progressAmountText->SetText(fmt::format("{}/{}", RoundToInt(value), need));
    fillBar->fillAmount = Clamp01(value / static_cast<float>(need));
}

void PanelOpenChest::UpdateProgressBar(int from, int to, int need, Action then) {
    ShowProgress(static_cast<float>(from), need);
    CountUp(*this, from, to, [this, need](float value) {
        ShowProgress(value, need);
    }).OnComplete(this, std::move(then));
}

// A float holds whole numbers exactly up to 16777216; a balance of 16777217 would end one short
// without the final SetNumber.
void PanelOpenChest::UpdateOnlyAmount(int from, int to) {
    progressAmountText->SetNumber(from);
    // A float cannot hold every large balance, so the last word is the integer's.
    CountUp(*this, from, to, [this](float value) {
        progressAmountText->SetNumber(RoundToInt(value));
    }).OnComplete(this, [this, to] { progressAmountText->SetNumber(to); });
}

Routine PanelOpenChest::ShineAnimation() {
    // Keeps its own handle, because `cardChestCurrent` may point to another card three seconds
    // later, and this one may be gone by then.
    const Handle<CardChest> card = cardChestCurrent;
    card->SetShining(true);
    co_await Seconds(kShineSeconds);
    if (card) card->SetShining(false);
}

}  // namespace kolbrix
