/*
 * Presents a single reward in the view that suits its kind: a card for players and tokens, a disc
 * for power-ups or a tile for accessories. Setup picks the view, shows the screen, fills the view
 * and reports it to the analytics; Accept closes it. The order in Setup matters, because the views
 * are filled once the screen is awake.
 */
#include "ui/rewards/PanelGetReward.h"

#include "core/audio/Sound.h"
#include "core/profile/ChestManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/chests/CardChest.h"
#include "progression/gifts/PanelGifts.h"
#include "progression/gifts/PanelRewards.h"
#include "shop/accessories/AccesoryPreview.h"
#include "ui/rewards/RewardItem.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {

using Structs::RewardType;

void PanelGetReward::Setup(RewardType rewardType, int idCard, int amount, Structs::ItemTypes itemType) {
    // Tokens share the card view with players: a kind that has a token rarity counts as a card. A
    // kind that matches none of the three tests leaves all the views hidden.
    const bool isCard = rewardType == RewardType::Player || Structs::TokenRarityOf(rewardType);
    card->SetActive(isCard);
    powerUp->SetActive(rewardType == RewardType::PowerUp);
    buttonItem->SetActive(rewardType == RewardType::Accesory);
    rewardItem->SetActive(false);
    // First, since neither a card's head nor the effect works before the screen is awake.
    Show(0);

    if (isCard) ShowCard(rewardType, idCard, amount);
    // Whether a view is active doubles as the test of the kind, so these lines depend on the
    // SetActive calls above.
    if (powerUp->IsActive()) ShowPowerUp(idCard, amount);
    if (buttonItem->IsActive()) accessory->Setup(itemType, idCard);
    rewardVFX->Play();
    ReportRewardView(rewardType);
}

void PanelGetReward::ShowCard(RewardType rewardType, int idCard, int amount) {
    using Line = ChestManager::RewardChest;
    // For tokens the rarity comes from the reward's type and idCard is not used. For a player
    // idCard names the card.
    if (const auto rarity = Structs::TokenRarityOf(rewardType)) {
        card->Setup(Line(Structs::ChestRewardType::Tokens, amount, *rarity), /*finalResult=*/false);
    } else {
        card->Setup(Line(idCard, amount, Structs::CardRarity::Common), /*finalResult=*/false);
        card->playerNameText->SetActive(true);
        card->teamIcon->GetNode().scale = {1, 1};
    }
    card->quantityText->SetActive(true);
}

void PanelGetReward::ShowPowerUp(int id, int amount) {
    icon->SetSprite(PowerUpSpriteName(id));
    // The key is built from the enumerator's name, so renaming a power-up means renaming its text
    // key too.
    powerUpName->SetKey("PowerUp_" + NameOf(static_cast<Structs::PowerUpTypes>(id)));
    amountText->SetText("x" + std::to_string(amount));
}

void PanelGetReward::Accept() {
    PlaySfx(&SoundBank::purchaseSound);
    // The gifts bar is refreshed only if the rewards panel already exists.
    if (PanelRewards::IsIntantiate()) PanelRewards::instance->panelGifts->UpdateBar();
    Hide();
}

void ReportRewardView(RewardType rewardType) {
    const std::string screen = NameOf(SCREENS::Recompensas);
    ReportScreenView(screen + '_' + NameOf(rewardType), screen, NameOf(rewardType));
}

}  // namespace kolbrix
