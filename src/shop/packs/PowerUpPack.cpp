/*
 * Fills the shop's power-up cards and sells their goods for gems. A tapped card hands itself to
 * the dialog, which keeps it as `packSelected` and reads the id and the unit price from it until
 * the sale. The purchase adds to the player's stock, and the event cast by that makes the cards
 * write their stock again. The cards' twinkles are off while the dialog is open.
 */
#include "shop/packs/PowerUpPack.h"

#include "core/Lists.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/store/PanelShop.h"
#include "ui/rewards/PanelGetReward.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

// The enumerator's name goes into translation keys and analytics labels, so renaming one changes
// both.
const std::string& TypeName(int powerUpId) {
    return NameOf(static_cast<Structs::PowerUpTypes>(powerUpId));
}

CardPowerUp& Stock(int powerUpId) {
    return At(Profile().cardsManager->listPowerUpsCards, powerUpId);
}

}  // namespace

void DescribePowerUp(int powerUpId, Image& icon, Text& name, Text& description) {
    icon.SetSprite(PowerUpSpriteName(powerUpId));
    name.SetKey("PowerUp_" + TypeName(powerUpId));
    description.SetKey("PowerUp_" + TypeName(powerUpId) + "_Description");
}

Color PowerUpColor(int powerUpId) {
    // Indexed by the power-up's id. `at` throws for an id outside 0 to 4, so a new power-up needs
    // a colour here.
    constexpr std::array kColors{Color::Hex(0x3FA9FF), Color::Hex(0x3FD0B0), Color::Hex(0xFFB52E), Color::Hex(0xD071FF),
                                 Color::Hex(0xFF6B7D)};
    return kColors.at(static_cast<std::size_t>(powerUpId));
}

void PowerUpPack::OnEnable() {
    Setup();
    // The id is ignored: a change to any stock refreshes this card too.
    Listen(CardPowerUp::OnRefreshCard, [this](int /*powerUp*/) { Setup(); });
}

void PowerUpPack::Setup() {
    DescribePowerUp(powerUpId, *powerUpIcon, *powerUpName, *description);
    labCost->SetNumber(cost);
    stock_->SetText(Tr("Shop_InStock", "#", Stock(powerUpId).amount));
}

void PowerUpPack::OnClick() {
    PanelShop::instance->panelConfirmPowerUpPurchase->Setup(*this);
}

void BuyPowerUpPanel::Setup(PowerUpPack& powerUpPack) {
    PanelShop::instance->ShowPowerUpEffects(false);
    packSelected = powerUpPack;
    DescribePowerUp(powerUpPack.powerUpId, *powerUpIcon, *powerUpName, *powerUpDescription);
    tile_->color = PowerUpColor(powerUpPack.powerUpId);
    // Each opening starts again from one, which matches the unit price given to `Open`.
    amount = 1;
    powerUpAmount->SetNumber(amount);
    Open(powerUpPack.cost);
}

void BuyPowerUpPanel::UpdateAmount(int val) {
    const int wanted = amount + val;
    // With 100 gems and a price of 30, three are accepted for 90 and a fourth is refused at 120.
    if (wanted <= 0 || wanted * packSelected->cost > Profile().gems()) return;
    amount = wanted;
    powerUpAmount->SetNumber(amount);
    labCost->SetNumber(amount * packSelected->cost);
}

void BuyPowerUpPanel::BuyPowerUp() {
    const int id = packSelected->powerUpId;
    // The stock grows inside the save that takes the gems. On false nothing is reported or shown.
    if (!Buy(amount * packSelected->cost, [&] { Stock(id).AddCards(amount); })) return;
    // The reports count the price of one, whatever the amount.
    ReportSpent(Currency::Gems, packSelected->cost, "BUYPOWERUP_" + TypeName(id));
    ReportConfirmed(TypeName(id));
    PanelGetReward::instance->Setup(Structs::RewardType::PowerUp, id, amount, Structs::ItemTypes::SkinColor);
    Hide();
}

void BuyPowerUpPanel::Hide() {
    GemsDialog::Hide();
    PanelShop::instance->ShowPowerUpEffects(true);
}

}  // namespace kolbrix
