/*
 * Keeps the owned, career and sale lists of accessory items in step with one another. Owned items
 * exist twice, as twelve lists of variant numbers and as playerAccesories: StartAccesories goes
 * from the lists to the items, UpdatePlayerData back. AddShopAccesories leaves out what the owned
 * and career lists hold, so StartAccesories has to run before it, and both before
 * GenerateAccesories draws a selection. Purchases and career rewards both end in Acquire, which
 * rebuilds the shop list and the twelve lists.
 */
#include "shop/accessories/AccesoryManager.h"

#include <array>

#include "core/Lists.h"
#include "core/data/CareerData.h"
#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

constexpr double kRefreshSeconds = 24 * 3600;
constexpr double kUrgentSeconds = 2 * 3600;

// One row for each kind of item. The list is named by a pointer to member, so one shared table
// serves any manager through this->*owned. Where sellsLast is false, the kind's highest variant is
// kept off sale.
struct Kind {
    ItemTypes type;
    std::vector<int> AccesoryManager::*owned;
    std::vector<int> starting;
    bool sellsLast = true;
};

// In the order of `ItemTypes`.
const std::array<Kind, 12>& Kinds() {
    // OwnedVariants uses the type's index as the position here, so a row out of order would hand
    // out another kind's list.
    static const std::array<Kind, 12> kinds{{
        {ItemTypes::SkinColor, &AccesoryManager::skins, {0, 1, 2, 3}},
        {ItemTypes::HairColor, &AccesoryManager::hairColors, {3, 4, 8}},
        {ItemTypes::Hair, &AccesoryManager::hairs, {1, 16, 21}, /*sellsLast=*/false},
        {ItemTypes::Head, &AccesoryManager::heads, {0, 1, 2}},
        {ItemTypes::EyesColor, &AccesoryManager::eyesColors, {0, 1, 2, 3}},
        {ItemTypes::Eyes, &AccesoryManager::eyes, {4, 12, 13}},
        {ItemTypes::Nose, &AccesoryManager::noses, {0, 1, 2}},
        {ItemTypes::Mouth, &AccesoryManager::mouths, {1, 2, 5}},
        {ItemTypes::Beard, &AccesoryManager::beards, {}, /*sellsLast=*/false},
        // The pair a new footballer of one's own wears ("005"), so that the boots page marks what the figure shows.
        {ItemTypes::Shoes, &AccesoryManager::feet, {4}},
        {ItemTypes::Glasses, &AccesoryManager::glasses, {}, /*sellsLast=*/false},
        {ItemTypes::Hat, &AccesoryManager::hats, {}, /*sellsLast=*/false},
    }};
    return kinds;
}

bool IsSame(const AccesoryManager::AccesoryItem& a, const AccesoryManager::AccesoryItem& b) {
    return a.itemType == b.itemType && a.index == b.index;
}

}  // namespace

bool AccesoryManager::AccesoryItem::IsVisible() const {
    // Glasses 0 fails 0 >= 1 and is not visible, while nose 0 passes 0 >= 0; -1 fails for every
    // kind.
    return index >= (itemType == ItemTypes::Glasses || itemType == ItemTypes::Hat ? 1 : 0);
}

bool AccesoryManager::AccesoryItem::IsIn(const std::vector<AccesoryItem>& items) const {
    return std::ranges::any_of(items, [this](const AccesoryItem& item) { return IsSame(item, *this); });
}

void AccesoryManager::AccesoryItem::Fields(Record& record) {
    FIELD(itemType);
    FIELD(index);
    FIELD(isNew);
}

std::vector<int>& AccesoryManager::OwnedVariants(ItemTypes kind) {
    return this->*Kinds().at(ToIndex(kind)).owned;
}

std::vector<AccesoryManager::AccesoryItem> AccesoryManager::StartingItems() {
    std::vector<AccesoryItem> items;
    for (const Kind& kind : Kinds()) {
        for (const int variant : kind.starting) items.push_back({kind.type, variant});
    }
    return items;
}

void AccesoryManager::SetDefaultData() {
    for (const Kind& kind : Kinds()) this->*kind.owned = kind.starting;
    StartAccesories();
}

void AccesoryManager::StartAccesories() {
    playerAccesories.clear();
    for (const Kind& kind : Kinds()) {
        // Items come out grouped by kind and with isNew false, as the lists hold variant numbers
        // only.
        for (const int variant : this->*kind.owned) playerAccesories.push_back({kind.type, variant});
    }
    careerAccesories.clear();
    for (const CareerData::CareerPhase& phase : GameInfo().careerData->careerPhases) {
        if (phase.rewardType == Structs::RewardType::Accesory)
            careerAccesories.push_back({phase.itemType, phase.idCard});
    }
}

void AccesoryManager::AddShopAccesories() {
    shopAccesories.clear();
    // With sellsLast false and 10 variants the count is 9, which offers variants 0 to 8 at most.
    for (const Kind& kind : Kinds()) AddShopAccesories(VariantCount(kind.type) - (kind.sellsLast ? 0 : 1), kind.type);
    UpdatePlayerData();
}

void AccesoryManager::AddShopAccesories(int count, ItemTypes itemType) {
    for (int variant = 0; variant < count; ++variant) {
        const AccesoryItem item{itemType, variant};
        if (item.IsVisible() && !item.IsIn(playerAccesories) && !item.IsIn(careerAccesories))
            shopAccesories.push_back(item);
    }
}

void AccesoryManager::UpdatePlayerData() {
    for (const Kind& kind : Kinds()) {
        std::vector<int>& variants = this->*kind.owned;
        variants.clear();
        for (const AccesoryItem& item : playerAccesories) {
            if (item.itemType == kind.type) variants.push_back(item.index);
        }
    }
}

void AccesoryManager::GenerateAccesories() {
    currentAccesories.clear();
    // With six or fewer on sale the whole list is the selection, and FillAccesories then finds
    // nothing to add.
    if (Count(shopAccesories) <= kSelectionSize) currentAccesories = shopAccesories;
    FillAccesories();
    nextAccesoriesRefresh = DateTime::Now().NextMidnight();
    isFreeAccesoryAvailable = true;
}

void AccesoryManager::RefreshIfDue() {
    if (nextAccesoriesRefresh >= DateTime::Now()) return;
    GenerateAccesories();
    Profile().Save();
}

void AccesoryManager::UpdateTimeText(Text& timeLeftText, Image& timerImage) {
    RefreshIfDue();
    const double secondsLeft = nextAccesoriesRefresh - DateTime::Now();
    countdown_.Show(timeLeftText, secondsLeft, kUrgentSeconds);
    // The ring fills as the time runs out: with 6 hours left it shows 1 - 21600 / 86400 = 0.75.
    timerImage.fillAmount = static_cast<float>(1 - secondsLeft / kRefreshSeconds);
}

void AccesoryManager::FillAccesories() {
    // A duplicate is simply drawn again. The loop can end because the selection is still shorter
    // than the shop list, so some item for sale is not yet in it.
    while (Count(currentAccesories) < std::min(Count(shopAccesories), kSelectionSize)) {
        const AccesoryItem& item = Random::Game().Pick(shopAccesories);
        if (!item.IsIn(currentAccesories)) currentAccesories.push_back(item);
    }
}

void AccesoryManager::PurchaseAccesory(ItemTypes itemType, int index) {
    const AccesoryItem wanted{itemType, index};
    // An item outside the selection is not acquired, so a repeated call adds nothing to the
    // wardrobe. Acquire takes the item off the shop list before FillAccesories runs, or it could
    // be drawn again.
    if (std::erase_if(currentAccesories, [&](const AccesoryItem& item) { return IsSame(item, wanted); }) > 0)
        Acquire(wanted);
    FillAccesories();
}

void AccesoryManager::ClaimCareerAccesory(ItemTypes itemType, int idCard) {
    const AccesoryItem reward{itemType, idCard};
    if (reward.IsIn(careerAccesories) && !reward.IsIn(playerAccesories)) Acquire(reward);
}

void AccesoryManager::Acquire(AccesoryItem item) {
    item.isNew = true;
    playerAccesories.push_back(item);
    AddShopAccesories();
}

}  // namespace kolbrix
