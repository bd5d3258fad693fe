#include "shop/offers/HandOut.h"

#include "core/data/Field.h"
#include "core/data/GameInfoManager.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/SaveTogether.h"
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "progression/chests/PanelOpenChest.h"
#include "services/analytics/Report.h"
#include "services/purchases/PurchaseGrants.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/Offer.h"
#include "shop/offers/PanelOffers.h"
#include "ui/menu/MenuDirector.h"
#include "ui/panels/PanelNotifications.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using Structs::ChestType;
using Structs::RewardType;

/// The goods that are credited but not yet shown, oldest first; a line goes when it is done.
using Owed = std::vector<OfferGoods>;

/// The list while it cannot be stored. Otherwise the preference is the only copy, so that a grant that is undone takes
/// its entry with it. An engine service.
struct Unstored {
    std::optional<Owed> owed;
};

Owed ReadOwed() {
    if (Service<Unstored>().owed) return *Service<Unstored>().owed;
    Owed owed;
    Record::Read(Preferences::Get().GetString(HandOut::kOwedKey), owed);
    return owed;
}

bool TryToStore(const Owed& owed) {
    const bool stored = Preferences::Get().SetString(HandOut::kOwedKey, Record::Write(owed));
    if (stored) Service<Unstored>().owed.reset();
    return stored;
}

void ChangeOwed(const std::function<void(Owed&)>& change) {
    Owed owed = ReadOwed();
    change(owed);
    if (!TryToStore(owed)) Service<Unstored>().owed = std::move(owed);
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

void PayIn(const OfferGoods& goods, std::optional<Structs::OfferTypes> bought) {
    for (const OfferGoods::Line& line : goods.lines) CreditLine(line);
    // Last, so that the next team offer is drawn after this one's footballer is unlocked.
    if (bought) OfferManager::OfferBought(*bought);
}

void WelcomeFootballer(int idCard) {
    const PlayerInfo* footballer = GameInfo().kolbrixData->GetPlayer(idCard);
    if (!footballer) return;
    const std::string text = Tr("Offer_Joined", "#", footballer->Name);
    PanelNotifications& toast = *MenuDirector::instance->panelNotifications;
    // Over the offers it stands clear of the card's title and pitch, which would read through it as it rose.
    const bool isOpen = PanelOffers::IsIntantiate() && PanelOffers::instance->IsActive();
    const Offer* shown = isOpen ? PanelOffers::instance->ShownOffer() : nullptr;
    if (shown) return toast.ShowNotificationClearOf(text, *shown->heading);
    toast.ShowNotification(text);
}

/// The welcome gift of a new account names its footballer already; a toast over it would cover its words.
bool IsTheWelcomeGiftUp() {
    const Handle<Node>& dialog = MenuDirector::instance->panelRegalo;
    return dialog && dialog->IsActive();
}

bool IsAChestOpen() {
    return PanelOpenChest::IsIntantiate() &&
           PanelOpenChest::instance->chestOpenState != Structs::ChestOpenState::FinishResume;
}

/// Opened, or collected and still going.
bool IsAChestUp() {
    return PanelOpenChest::IsIntantiate() && PanelOpenChest::instance->IsActive();
}

}  // namespace

std::optional<ChestType> OfferGoods::Line::Chest() const {
    const bool isKnown = chestType >= 0 && chestType <= ToInt(ChestType::Goals3);
    if (!isKnown) return std::nullopt;
    return static_cast<ChestType>(chestType);
}

void OfferGoods::Line::Fields(Record& record) {
    RewardOffer::Fields(record);
    FIELD(idCard);
    FIELD(chestType);
    FIELD(teamId);
    FIELD(chestsOpened);
}

OfferGoods& OfferGoods::GiveGold(int amount) {
    return AddLine(*this, {{RewardType::Gold, amount}});
}

OfferGoods& OfferGoods::GiveGems(int amount) {
    return AddLine(*this, {{RewardType::Gems, amount}});
}

OfferGoods& OfferGoods::GiveCards(int idCard, int amount) {
    return AddLine(*this, {{RewardType::Player, amount}, idCard});
}

OfferGoods& OfferGoods::GiveChests(ChestType chestType, int count, std::string teamId) {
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
        Owed owed = ReadOwed();
        owed.push_back(goods());
        if (!TryToStore(owed)) return false;
        PayIn(owed.back(), offerType);
        return true;
    });
}

void HandOut::Credit(OfferGoods goods, std::optional<Structs::OfferTypes> bought) {
    SaveTogether([&] {
        ChangeOwed([&](Owed& owed) { owed.push_back(goods); });
        PayIn(goods, bought);
    });
}

bool HandOut::IsBusy() {
    return !ReadOwed().empty();
}

bool HandOut::IsShowing() {
    return instance && (instance->presenting_.IsRunning() || (instance->presentingSoon_.IsRunning() && IsBusy()));
}

void HandOut::Present(Vec2 origin) {
    if (!instance || !IsBusy() || instance->presenting_.IsRunning()) return;
    instance->origin_ = origin;
    instance->presenting_ = instance->StartRoutine(instance->GiveProductsRoutine());
}

void HandOut::OnEnable() {
    Listen(PurchaseManager::OnPurchaseProduct, [this](const PurchaseReceiptInfo&) { PresentSoon(); });
    PresentSoon();
}

void HandOut::PresentSoon() {
    presentingSoon_ = Invoke(0, [] { Present({0, 0}); });
}

Routine HandOut::GiveProductsRoutine() {
    while (IsBusy()) {
        // Never over a match. And before the tutorial's end any chest would come out as the tutorial's.
        while (!MenuRoot().IsActive() || !Profile().tutorialDone) co_await NextFrame();
        const OfferGoods goods = ReadOwed().front();
        for (const OfferGoods::Line& line : goods.lines) {
            for (int opened = line.chestsOpened; line.Chest() && opened < line.reward; ++opened) {
                // The welcome gift's dialog announces this chest; it opens once the dialog is collected.
                while (IsAChestOpen() || IsTheWelcomeGiftUp()) co_await NextFrame();
                OpenChest(goods, line);
                // A chest from elsewhere may take the screen over, and that one's closing is not reported here.
                while (!CanContinue() && IsAChestOpen()) co_await NextFrame();
            }
            FinishLine(goods, line);
        }
        ChangeOwed([](Owed& owed) { owed.erase(owed.begin()); });
        ReportOfferBought(goods.offerId);
    }
}

void HandOut::OpenChest(const OfferGoods& goods, const OfferGoods::Line& line) {
    const ChestType chestType = *line.Chest();
    const bool isForShopTeam = chestType == ChestType::Team && line.teamId.empty();
    SetAnalytics(STRING_PARAMS::source_id, goods.sourceId);
    nextReward = false;
    // Showing a chest credits it, so it leaves the list in the same save.
    SaveTogether([&] {
        ChangeOwed([](Owed& owed) { ++owed.front().lines.front().chestsOpened; });
        PanelOpenChest::instance->ShowChest(chestType, isForShopTeam ? Profile().shopTeamChest : line.teamId,
                                            Guard([this] { CanNextReward(); }));
    });
    if (goods.reportsEachChest) ReportRewardObtained(NameOf(chestType), 1, goods.sourceId);
}

Routine HandOut::WelcomeFootballerRoutine(int idCard) {
    // A chest of the same goods opens next, and the toast would lie across it as it drops in: it waits until the last
    // chest is collected and gone. A pop-up that waited for the chest, such as the star's offer after a sign-on, then
    // opens, and the toast takes its place beside it.
    while (IsTheWelcomeGiftUp() || IsAChestUp() || IsBusy() || PopUpManager::IsOpeningOne()) co_await NextFrame();
    WelcomeFootballer(idCard);
}

void HandOut::FinishLine(const OfferGoods& goods, const OfferGoods::Line& line) {
    ChangeOwed([](Owed& owed) { owed.front().lines.erase(owed.front().lines.begin()); });
    if (line.rewardType == RewardType::Player) StartRoutine(WelcomeFootballerRoutine(line.idCard));
    const bool isCurrency = line.rewardType == RewardType::Gold || line.rewardType == RewardType::Gems;
    if (isCurrency) {
        const std::optional<int> icons = goods.showAmount > 0 ? std::optional(goods.showAmount) : std::nullopt;
        ShowCurrencyBurst(line.rewardType == RewardType::Gold ? Currency::Gold : Currency::Gems, line.reward, origin_,
                          icons);
    }
    if (isCurrency || !goods.reportsEachChest) ReportReward(NameOf(line.rewardType), line.reward, goods.sourceId);
}

}  // namespace kolbrix
