/*
 * Builds and fills the picture of a chest and the list of what it holds, for the classes that
 * derive from it. BuildContents makes the widgets once, and ShowContents can then be called again
 * for each chest or change of stadium. Amounts come from the game's chest data for the player's
 * stadium, and a kind of card that the chest lacks is hidden.
 */
#include "shop/packs/ChestContents.h"

#include <fmt/core.h>

#include "core/ResourcesDirector.h"
#include "core/data/ChestData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "shop/store/ShopKit.h"

namespace kolbrix {
namespace {

using Structs::ChestType;

// Hands both widgets back through the handles. The amount hangs from the icon, so switching the
// icon off hides the two together.
void AddAmount(Node& grid, const std::string& kind, std::string_view sprite, Handle<Image>& icon,
               Handle<Text>& amount) {
    icon = kit::Picture(grid, kind + "Icon", at::Size(56, 56), sprite);
    amount = kit::Label(icon->GetNode(), kind + "Amount", at::Right(37, 0, 70, 44), kit::Heading(32).Left());
}

// At zero the pair is hidden, but the label is still set, so no number from an earlier chest is
// left in it.
void ShowAmount(Image& icon, Text& label, int amount) {
    icon.SetActive(amount > 0);
    label.SetNumber(amount);
}

}  // namespace

// The free chest has no case of its own and takes the default colour.
Color ChestContents::ColorOf(ChestType chestType) {
    switch (chestType) {
        case ChestType::Players: return Color::Hex(0x3FA9FF);
        case ChestType::Legendary: return Color::Hex(0xFFB52E);
        case ChestType::Team: return Color::Hex(0xFF6B7D);
        case ChestType::PowerUp: return Color::Hex(0xD071FF);
        default: return Color::Hex(0x3FD0B0);
    }
}

// Does not make chestName. The deriving class must set that handle itself before it calls
// ShowContents, which writes to it.
void ChestContents::BuildContents(Node& stage, Node& parent, Vec2 listPosition, float listScale) {
    // The sprites leave room above the lid.
    const Box chest = at::Fill(0, -26, 0, 26);
    chestBase = kit::Picture(stage, "chestBase", chest);
    chestTop = kit::Picture(stage, "chestTop", chest);

    Node& list = shopkit::Plate(parent, "contents", at::Center(listPosition.x, listPosition.y, 272, 200));
    list.scale = Vec2(listScale);
    coinsBack = kit::Picture(list, "coinsBack", at::TopBand(-38, 56, 10), "Rounded", kWhite.WithAlpha(0.13F));
    coinsBack->sliceScale = 0.7F;
    kit::Picture(coinsBack->GetNode(), "icon", at::Left(30, 0, 52, 52), "IconCoin");
    goldAmount =
        kit::Label(coinsBack->GetNode(), "goldAmount", at::Fill(60, 0, 10, 0), kit::Heading(32).In(palette::kGold));

    // Shifted left by half of an amount, which hangs out of its cell.
    Node& grid = kit::Grid(list, "cards", at::Bottom(-34, 68, 200, 120), {72, 4}, 2).GetNode();
    AddAmount(grid, "common", "IconTokenCommon", commonIcon, commonAmount);
    AddAmount(grid, "rare", "IconTokenRare", rareIcon, rareAmount);
    AddAmount(grid, "epic", "IconTokenEpic", epicIcon, epicAmount);
    AddAmount(grid, "legendary", "IconTokenLegendary", legendaryIcon, legendaryAmount);
    AddAmount(grid, "powerUp", "PowerUp", powerUpIcon, powerUpAmount);
    // Replaces the place that AddAmount gave: this label is 120 wide instead of 70, as it may hold
    // a range.
    at::Right(64, 0, 120, 44).ApplyTo(powerUpAmount->GetNode());
}

void ChestContents::ShowContents(ChestType chestType, bool withPowerUpRange) {
    const ChestData::ChestInfo& chest = GameInfo().chestData->Get(chestType, Profile().stadiumIndex());
    chestName->SetKey("Reward_Chest" + NameOf(chestType));
    chestBase->sprite = ResourcesDirector::LoadChestBase(chestType);
    chestTop->sprite = ResourcesDirector::LoadChestTop(chestType);
    goldAmount->SetText(fmt::format("{}-{}", chest.gold.min, chest.gold.max));

    // A power-up chest counts its power-ups as common cards.
    const ChestData::CardAmount& commons = chest.cards.commons;
    // The same number goes to one of two icons: a power-up chest with 3 commons shows 3 power-ups
    // and hides the common icon.
    const bool holdsPowerUps = chestType == ChestType::PowerUp;
    ShowAmount(*powerUpIcon, *powerUpAmount, holdsPowerUps ? commons.amount : 0);
    // Overwrites the plain number set just above, so it must come after it. An amount of 3 with 2
    // extra reads "3-5". Other kinds get the text too, but their power-up icon is off and hides
    // it.
    if (withPowerUpRange)
        powerUpAmount->SetText(fmt::format("{}-{}", commons.amount, commons.amount + commons.amountExtra));
    ShowAmount(*commonIcon, *commonAmount, holdsPowerUps ? 0 : commons.amount);
    ShowAmount(*rareIcon, *rareAmount, chest.cards.rares.amount);
    ShowAmount(*epicIcon, *epicAmount, chest.cards.epics.amount);
    ShowAmount(*legendaryIcon, *legendaryAmount, chest.cards.legendaries.amount);
}

}  // namespace kolbrix
