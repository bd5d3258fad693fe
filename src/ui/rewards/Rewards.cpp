/*
 * Pays rewards into the profile and shows them. GrantReward sends gold and gems to CreditCurrency,
 * chests to the chest panel and the rest to GrantItem, whose id tells both that something was
 * granted and what to reveal. Currency is credited in full at once, and a burst only holds back
 * what the counter shows. Overlapping bursts share the amounts held back, so each one must take
 * away exactly what it added.
 */
#include "ui/rewards/Rewards.h"

#include <fmt/core.h>

#include "core/EventsManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "progression/chests/PanelOpenChest.h"
#include "shop/accessories/AccesoryManager.h"
#include "ui/bars/TopButtons.h"
#include "ui/menu/MenuDirector.h"
#include "ui/menu/PanelMenu.h"
#include "ui/rewards/PanelGetReward.h"
#include "ui/rewards/PanelShowResources.h"

namespace kolbrix {
namespace {

using Structs::CardRarity;
using Structs::RewardType;

constexpr int kMostIcons = 10;
constexpr Vec2 kSpread{-200, 200};

/// Counting from the profile's present total keeps the counter true when bursts overlap, or money is spent meanwhile.
void ChangeInFlight(Currency currency, int change) {
    PanelShowResources& bursts = *MenuDirector::instance->panelShowResources;
    if (currency == Currency::Gold) {
        bursts.goldInFlight += change;
        // If 10 gold is left after spending while 25 is still in flight, the difference is -15 and
        // the counter shows 0.
        EventsManager::CastChangeGold(std::max(Profile().gold() - bursts.goldInFlight, 0));
    } else {
        bursts.gemsInFlight += change;
        EventsManager::CastChangeGems(std::max(Profile().gems() - bursts.gemsInFlight, 0));
    }
}

/// Answers the id of the card that was drawn; none when the league has no footballer of that rarity.
std::optional<int> GrantCards(CardRarity rarity, int amount) {
    const std::vector<int> ids = GameInfo().kolbrixData->GetCardsIdsByRarity(rarity, "", false);
    if (ids.empty()) return std::nullopt;
    // One id is drawn for the whole amount: a reward of 5 gives five cards of the same footballer.
    const int idCard = Random::Game().Pick(ids);
    Profile().cardsManager->GetPlayerCard(idCard)->AddCards(amount, rarity);
    return idCard;
}

/// Answers the id under which the item is revealed; none when the reward is no item.
std::optional<int> GrantItem(const Reward& reward) {
    CardsManager& cards = *Profile().cardsManager;
    // The rarity of tokens comes from the reward's type; the reward's id plays no part in what is
    // added.
    if (const auto rarity = Structs::TokenRarityOf(reward.type)) {
        cards.AddTokens(*rarity, reward.amount);
    } else if (reward.type == RewardType::PowerUp) {
        At(cards.listPowerUpsCards, reward.id).AddCards(reward.amount);
    } else if (reward.type == RewardType::Accesory) {
        Profile().accesoryManager->ClaimCareerAccesory(reward.itemType, reward.id);
    } else if (reward.type == RewardType::Player) {
        // Here the reward's id is a rarity, not a card. The answer is the id of the card drawn,
        // which is what the reveal needs.
        return GrantCards(static_cast<CardRarity>(reward.id), reward.amount);
    } else {
        return std::nullopt;
    }
    return reward.id;
}

Sprite IconOf(const Reward& reward) {
    if (const auto chest = Structs::ChestOf(reward.type)) return ResourcesDirector::LoadChestBase(*chest);
    if (const auto rarity = Structs::TokenRarityOf(reward.type)) return Sprite::Load(TokenSpriteName(*rarity));
    switch (reward.type) {
        case RewardType::Gold: return Sprite::Load("Shop_CoinPack3");
        case RewardType::Gems: return Sprite::Load("Shop_GemsPack3");
        case RewardType::Player: return Sprite::Load("Back" + NameOf(static_cast<CardRarity>(reward.id)));
        case RewardType::PowerUp: return Sprite::Load(PowerUpSpriteName(reward.id));
        case RewardType::Accesory: return Sprite::Load("IconItem" + NameOf(reward.itemType));
        // A type without a case of its own needs a sprite that bears the type's name.
        default: return Sprite::Load(NameOf(reward.type));
    }
}

}  // namespace

void CreditCurrency(Currency currency, int amount, Vec2 from, std::optional<int> icons) {
    PlayerManager& profile = Profile();
    if (currency == Currency::Gold) {
        profile.SetGold(profile.gold() + amount);
    } else {
        profile.SetGems(profile.gems() + amount);
    }
    profile.Save();
    // Must follow the credit, because ChangeInFlight subtracts from the profile's total: 100 gold
    // plus 25 makes 125, and with 25 in flight the counter shows 100 again.
    ShowCurrencyBurst(currency, amount, from, icons);
}

void ShowCurrencyBurst(Currency currency, int amount, Vec2 from, std::optional<int> icons) {
    const int count = icons.value_or(std::min(amount, kMostIcons));
    // With no icon to arrive, a counter that was set back would stay behind.
    if (count <= 0) return;
    // For 25 gold on 10 icons the share is 2 and the remainder 5: ten arrivals release 20, and the
    // finish releases the last 5. With more icons than gold, say 3 on 10, the share is 0 and the
    // counter moves only at the finish.
    const int share = amount / count;
    const int remainder = amount - share * count;
    // Comes before the launch, since the callbacks below only take away from what is added here.
    ChangeInFlight(currency, amount);

    const MenuDirector& menu = *MenuDirector::instance;
    const TopButtons& bar = *menu.panelMenu->topButtons;
    const bool isGold = currency == Currency::Gold;
    // The callbacks copy the currency and one number and use no `this`, so they need no `Guard`.
    menu.panelShowResources->ShowResources(
        isGold ? Structs::ResourcesAnimated::CoinsBurst : Structs::ResourcesAnimated::GemsBurst, count, from,
        isGold ? bar.iconCoin : bar.iconGem, kSpread, kSpread, [=] { ChangeInFlight(currency, -remainder); }, {},
        [=] { ChangeInFlight(currency, -share); });
}

// `reveal` matters only for what GrantItem grants; currency and chests are shown whatever it says.
void GrantReward(const Reward& reward, Vec2 from, Reveal reveal) {
    if (reward.type == RewardType::Gold) return CreditCurrency(Currency::Gold, reward.amount, from);
    if (reward.type == RewardType::Gems) return CreditCurrency(Currency::Gems, reward.amount, from);
    if (const auto chest = Structs::ChestOf(reward.type)) {
        const bool isForClub = *chest == Structs::ChestType::Team;
        return PanelOpenChest::instance->ShowChest(*chest, isForClub ? Profile().playerTeam() : "");
    }
    const std::optional<int> id = GrantItem(reward);
    // Without an id nothing was granted, so there is nothing to save or reveal.
    if (!id) return;
    Profile().Save();
    if (reveal == Reveal::Yes) PanelGetReward::instance->Setup(reward.type, *id, reward.amount, reward.itemType);
}

void ShowRewardIcon(const Reward& reward, Image& icon, Image& chestTop) {
    icon.sprite = IconOf(reward);
    const auto chest = Structs::ChestOf(reward.type);
    // Set both ways, so that images which pictured a chest before lose the lid when they are used
    // for another reward.
    chestTop.SetActive(chest.has_value());
    if (chest) chestTop.sprite = ResourcesDirector::LoadChestTop(*chest);
}

std::string PowerUpSpriteName(int powerUp) {
    // Pads to at least two digits, so 12 stays "PowerUp12".
    return fmt::format("PowerUp{:02}", powerUp);
}

std::string TokenSpriteName(CardRarity rarity) {
    return "IconToken" + NameOf(rarity);
}

}  // namespace kolbrix
