#include "shop/offers/HandOut.h"

#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/Report.h"
#include "services/purchases/PurchaseGrants.h"
#include "services/purchases/PurchaseManager.h"

namespace kolbrix {
namespace {

using Structs::ChestType;
using Structs::RewardType;

/// The goods that are credited but not yet shown, oldest first; a line goes when it is done. An engine service.
struct OwedGoods {
    OwedGoods() { Record::Read(Preferences::Get().GetString(HandOut::kOwedKey), list); }
    void Store() const { Preferences::Get().SetString(HandOut::kOwedKey, Record::Write(list)); }

    std::vector<OfferGoods> list;
};

OwedGoods& Owed() {
    return Service<OwedGoods>();
}

OfferGoods& AddLine(OfferGoods& goods, OfferGoods::Line line) {
    if (line.reward > 0) goods.lines.push_back(std::move(line));
    return goods;
}

void CreditLine(const OfferGoods::Line& line) {
    PlayerManager& profile = Profile();
    if (line.rewardType == RewardType::Gold) profile.SetGold(profile.gold() + line.reward);
    if (line.rewardType == RewardType::Gems) profile.SetGems(profile.gems() + line.reward);
    if (line.rewardType != RewardType::Player) return;
    const PlayerInfo* footballer = GameInfo().kolbrixData->GetPlayer(line.idCard);
    CardPlayer* card = profile.cardsManager->GetPlayerCard(line.idCard);
    if (footballer && card) card->AddCards(line.reward, footballer->playerCard->cardRarity);
}

}  // namespace

std::optional<ChestType> OfferGoods::Line::Chest() const {
    const bool isKnown = chestType >= 0 && chestType <= ToInt(ChestType::Goals3);
    return isKnown ? static_cast<ChestType>(chestType) : Structs::ChestOf(rewardType);
}

void OfferGoods::Line::Fields(Record& record) {
    RewardOffer::Fields(record);
    FIELD(idCard);
    FIELD(chestType);
    FIELD(teamId);
    FIELD(chestsOpened);
}

OfferGoods& OfferGoods::AddGold(int amount) {
    return AddLine(*this, {{RewardType::Gold, amount}});
}

OfferGoods& OfferGoods::AddGems(int amount) {
    return AddLine(*this, {{RewardType::Gems, amount}});
}

OfferGoods& OfferGoods::AddCards(int idCard, int amount) {
    return AddLine(*this, {{RewardType::Player, amount}, idCard});
}

OfferGoods& OfferGoods::AddChests(ChestType chestType, int count, std::string teamId) {
    return AddLine(*this, {{RewardType::FreeChest, count}, 0, ToInt(chestType), std::move(teamId)});
}

void OfferGoods::Fields(Record& record) {
    FIELD(offerId);
    FIELD(sourceId);
    FIELD(lines);
    FIELD(showAmount);
    FIELD(reportsEachChest);
}

void HandOut::Sell(const std::string& productId, Structs::OfferTypes offerType, std::function<OfferGoods()> goods) {
    Service<PurchaseGrants>().Register(productId, [offerType, goods = std::move(goods)](const PurchaseReceiptInfo&) {
        Credit(goods(), offerType);
        return true;
    });
}

void HandOut::Credit(OfferGoods goods, std::optional<Structs::OfferTypes> bought) {
    SaveTogether([&] {
        for (const OfferGoods::Line& line : goods.lines) CreditLine(line);
        Owed().list.push_back(std::move(goods));
        Owed().Store();
        if (bought) OfferManager::OfferBought(*bought);
    });
}

bool HandOut::IsBusy() {
    return !Owed().list.empty();
}

void HandOut::Present(Vec2 origin) {
    if (!instance || !IsBusy() || instance->presenting_.IsRunning()) return;
    instance->origin_ = origin;
    instance->presenting_ = instance->StartRoutine(instance->PresentAll());
}

void HandOut::OnEnable() {
    Listen(PurchaseManager::OnPurchaseProduct, [this](const PurchaseReceiptInfo&) {
        // Again, in case the grant's own write was undone and only the profile was stored on the second try.
        if (IsBusy()) Owed().Store();
        PresentSoon();
    });
    PresentSoon();
}

void HandOut::PresentSoon() {
    Invoke(0, [] { Present({0, 0}); });
}

Routine HandOut::PresentAll() {
    // Before the tutorial's end any chest would come out as the tutorial's.
    while (!Profile().IsReady() || !Profile().tutorialDone) co_await NextFrame();
    while (IsBusy()) {
        while (!Owed().list.front().lines.empty()) co_await PresentNextLine();
        const std::string offerId = Owed().list.front().offerId;
        Owed().list.erase(Owed().list.begin());
        Owed().Store();
        ReportOfferBought(offerId);
    }
}

Routine HandOut::PresentNextLine() {
    // A copy, since the list may grow while a chest is open.
    const OfferGoods goods = Owed().list.front();
    const OfferGoods::Line& line = goods.lines.front();
    const bool isChest = line.Chest().has_value();
    for (int opened = line.chestsOpened; isChest && opened < line.reward; ++opened) co_await OpenChest();

    std::vector<OfferGoods::Line>& lines = Owed().list.front().lines;
    lines.erase(lines.begin());
    Owed().Store();
    // WIRE(Rewards): the burst of a gold or gems line, from origin_
    const bool isCurrency = line.rewardType == RewardType::Gold || line.rewardType == RewardType::Gems;
    if (isCurrency || !goods.reportsEachChest) ReportReward(NameOf(line.rewardType), line.reward, goods.sourceId);
}

Routine HandOut::OpenChest() {
    OfferGoods& goods = Owed().list.front();
    OfferGoods::Line& line = goods.lines.front();
    const ChestType chestType = *line.Chest();
    const bool isForShopTeam = chestType == ChestType::Team && line.teamId.empty();
    [[maybe_unused]] const std::string teamId = isForShopTeam ? Profile().shopTeamChest : line.teamId;

    SetAnalytics(STRING_PARAMS::source_id, goods.sourceId);
    // Showing a chest credits it, so it leaves the list in the same save.
    SaveTogether([&] {
        ++line.chestsOpened;
        Owed().Store();
        // WIRE(PanelOpenChest): nextReward = false; ShowChest(chestType, teamId, sets nextReward) (left to shop)
    });
    if (goods.reportsEachChest) ReportRewardObtained(NameOf(chestType), 1, goods.sourceId);
    while (!nextReward) co_await NextFrame();
}

}  // namespace kolbrix
