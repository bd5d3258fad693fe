/*
 * Works out what each special offer gives and fills its card from the same data. At launch the
 * products are registered with their static `Goods` functions, which read the current data at each
 * call. `Setup` fills a card whose parts `Build` has made, so `Build` must come first. The
 * discounted offers take their price from the store, while the video offers credit their goods
 * themselves when the reward comes. `StarOnOffer` and `MissingTokens` serve both `Goods` and
 * `Setup`, so that a card shows what its offer gives.
 */
#include "shop/offers/OfferKinds.h"

#include <cmath>

#include <fmt/core.h>

#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/EconomySettings.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/CardsManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/cards/HeadRender.h"
#include "services/ads/RewardedVideo.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/HandOut.h"

namespace kolbrix {
namespace {

using Structs::OfferTypes;

constexpr float kFigurePopInSeconds = 1.5F;

const OfferData& Offers() {
    return *GameInfo().offerData;
}

const PlayerInfo* Footballer(int idCard) {
    return GameInfo().kolbrixData->GetPlayer(idCard);
}

const OfferData::OfferCharacter& StarOnOffer() {
    // The index may run past the end of the club's rotation and then wraps round: with 5 stars,
    // index 7 gives entry 2.
    const auto& rotation = GameInfo().gameSettings->offerSettings.OffersFor(Profile().playerTeam());
    return *Offers().GetOfferCharacter(At(rotation, Profile().characterOfferIndex % Count(rotation)));
}

/// None for a card that holds enough already.
int MissingTokens(int idCard) {
    const PlayerInfo* footballer = Footballer(idCard);
    const CardPlayer* card = Profile().cardsManager->GetPlayerCard(idCard);
    if (!footballer || !card) return 0;
    const auto economyUnlock = GameInfo().economySettings->GetUpgradeCard(0, footballer->Rarity());
    // A price of 30 tokens with 12 on the card leaves 18, and with 45 on the card it leaves 0
    // instead of -15.
    return std::max(0, economyUnlock.tokens - card->tokens);
}

// The source gets its prefix here, so "TEAM" becomes "OFFER_TEAM". The contents start out empty,
// and the chained `Give` calls add to them.
OfferGoods NoGoodsYet(const std::string& purchaseId, const std::string& source) {
    return {purchaseId, "OFFER_" + source, {}};
}

// A template, as the contents of the offers need only share the names of four fields, not a type.
template <class Contents>
OfferGoods GoldGemsAndChests(const std::string& purchaseId, const Contents& offer, const std::string& teamId = {}) {
    return NoGoodsYet(purchaseId, purchaseId)
        .GiveGold(offer.goldReward)
        .GiveGems(offer.gemsReward)
        .GiveChests(offer.chestType, offer.chestsReward, teamId);
}

template <class Kind>
void Sell(OfferTypes type) {
    // The function itself is handed over and not its result, as the goods depend on the profile
    // and change during a run.
    HandOut::Sell(Kind::kPurchaseId, type, &Kind::Goods);
}

}  // namespace

void RegisterOfferProducts() {
    Sell<OfferExpress>(OfferTypes::ExpressPack);
    Sell<OfferWelcome>(OfferTypes::WelcomePack);
    Sell<OfferCharacter>(OfferTypes::CharacterPack);
    Sell<OfferLegendary>(OfferTypes::LegendaryPack);
    Sell<OfferTeam>(OfferTypes::TeamPack);
    Sell<OfferWeekend>(OfferWeekend::kType);
}

std::string OfferDiscounted::FormerPrice(const StoreProduct& product, float discount) {
    constexpr std::string_view kNumerals = ".,0123456789";
    std::string sign = product.localizedPriceString;
    // Cutting the numerals from both ends leaves the currency sign with its spacing: "$1.99" gives
    // "$", and "1,99 €" gives " €". If there are only numerals, `npos + 1` is 0 and the string
    // ends up empty.
    sign.erase(sign.find_last_not_of(kNumerals) + 1);
    sign.erase(0, sign.find_first_not_of(kNumerals));
    // To whole cents, or 1.99 at 80% off would have cost 9.950001.
    const double cents = std::round(100 * product.localizedPrice / (1 - discount));
    return WithDecimalMark(fmt::format("{}", cents / 100)) + sign;
}

void OfferDiscounted::Show(const OfferData::OfferExpress& offer, bool connected) {
    timerObject->SetActive(true);
    // The discount is a fraction: 0.8 reads "-80%", as `{:g}` drops the zeros after the point.
    discountText->SetText(fmt::format("-{:g}%", offer.discount * 100));
    // Without a connection the store is not asked. Then, or when it has no such product, the price
    // labels stay as they are and the strike that `BuildPrice` hid is not shown.
    if (const StoreProduct* product = connected ? PurchaseManager::instance->GetProductById(purchaseId) : nullptr) {
        finalCost->SetText(product->localizedPriceString);
        oldCost->SetText(FormerPrice(*product, offer.discount));
        barOldCost->SetActive(true);
    }
    ShowAmount(*amountGold, offer.goldReward);
    ShowAmount(*amountGems, offer.gemsReward);
    ShowChests(offer.chestType, offer.chestsReward);
}

OfferGoods OfferExpress::Goods() {
    return GoldGemsAndChests(kPurchaseId, Offers().offerExpress, Profile().playerTeam());
}

void OfferExpress::Setup(bool connected) {
    Show(Offers().offerExpress, connected);
    // The crest matches the chests, which `Goods` gives for the player's club.
    teamIcon->sprite = ResourcesDirector::LoadTeam(Profile().playerTeam());
}

OfferGoods OfferWelcome::Goods() {
    return GoldGemsAndChests(kPurchaseId, Offers().offerWelcome);
}

void OfferWelcome::Setup(bool connected) {
    Show(Offers().offerWelcome, connected);
}

void OfferVideo::OnClickVideo() {
    // The screen may turn to another card during the video, so the request is not made in this one's name.
    WatchRewardedVideo(*HandOut::instance, placement_, Guard([this] { OnGetReward(); }));
}

void OfferVideo::OnGetReward() {
    // The goods are worked out at the reward and not at the click, and before the credit: after
    // it, `MissingTokens` would already count the new tokens.
    HandOut::Credit(goods_(), offerType);
    GiveProducts();
}

OfferGoods OfferLegendary::Goods() {
    return GoldGemsAndChests(kPurchaseId, Offers().offerLegendary);
}

void OfferLegendary::Setup(bool /*connected*/) {
    const OfferData::OfferLegendary& offer = Offers().offerLegendary;
    // The date of this offer says when it returns, so there is no end to count down to.
    timerObject->SetActive(false);
    ShowAmount(*amountGold, offer.goldReward);
    ShowAmount(*amountGems, offer.gemsReward);
    ShowChests(offer.chestType, offer.chestsReward);
}

void OfferFootballer::DoPopIn() {
    Offer::DoPopIn();
    PopIn(characterBig->GetNode(), kFigurePopInSeconds, 0);
}

void OfferFootballer::CancelPopIn() {
    Offer::CancelPopIn();
    // A pop-in cut short could leave the emblem at part of its size, and with it the podium and
    // the avatar, which are its children.
    characterBig->GetNode().scale = {1, 1};
}

void OfferFootballer::ShowFootballer(int idCard) {
    // Callers must pass the id of a known footballer. `OfferTeam::Setup` looks it up first for
    // this reason.
    const PlayerInfo& footballer = *Footballer(idCard);
    playerRender->Setup(footballer, 0, 0);
    playerHead->Setup(HeadRender::kNoIndex, footballer, nullptr);
    // The head serves as a plain portrait: this card has its own labels for the name and the
    // tokens, and a tap on the head must do nothing.
    playerHead->backNew->SetActive(false);
    playerHead->averageText->GetNode().Parent()->SetActive(false);
    playerHead->backCards->SetActive(false);
    playerHead->playerName->SetActive(false);
    playerHead->headRenderButton->interactable = false;
    playerName->SetText(footballer.Name);
    ShowAmount(*amountPlayer, MissingTokens(idCard));
    const CardPlayer* card = Profile().cardsManager->GetPlayerCard(idCard);
    tokensCaption_->SetKey(card && card->owned ? "Offer_Owned" : "Offer_Unlocks");
}

OfferGoods OfferCharacter::Goods() {
    const OfferData::OfferCharacter& star = StarOnOffer();
    const int idCard = star.player.playerID;
    // The source carries the star's name, as the purchase id is the same for every star.
    return NoGoodsYet(kPurchaseId, Footballer(idCard)->Name)
        .GiveCards(idCard, MissingTokens(idCard))
        .GiveChests(star.chestType, star.chestsReward, star.team.teamID);
}

void OfferCharacter::Setup(bool /*connected*/) {
    const OfferData::OfferCharacter& star = StarOnOffer();
    timerObject->SetActive(true);
    // The colours belong to the star, so they are painted at each `Setup` and not once in `Build`.
    Paint({star.gradientBack, star.gradientBase, star.gradientMiddle, star.gradientCircle});
    ShowFootballer(star.player.playerID);
    characterBig->SetSprite(star.characterIcon);
    ShowChests(star.chestType, star.chestsReward);
    teamIcon->sprite = ResourcesDirector::LoadTeam(star.team.teamID);
}

void OfferCharacter::DameJugador() {
    HandOut::Credit(Goods(), std::nullopt);
    GiveProducts();
    // The card must stop promising the tokens that were just given.
    Setup(/*connected=*/true);
}

OfferGoods OfferTeam::Goods() {
    const int idCard = Profile().playerTeamOffer;
    return NoGoodsYet(kPurchaseId, "TEAM")
        .GiveGems(Offers().offerTeam.gemsReward)
        .GiveCards(idCard, MissingTokens(idCard));
}

void OfferTeam::Setup(bool /*connected*/) {
    const int idCard = Profile().playerTeamOffer;
    timerObject->SetActive(false);
    // Without a footballer the card keeps its former figure. `IsOnSale` makes the same lookup, and
    // `PanelOffers` sets up no card that is off sale.
    if (const PlayerInfo* footballer = Footballer(idCard)) {
        ShowFootballer(idCard);
        teamIcon->sprite = ResourcesDirector::LoadTeam(footballer->TeamId);
    }
    ShowAmount(*amountGold, Offers().offerTeam.gemsReward);
}

OfferGoods OfferWeekend::Goods() {
    const OfferData::OfferWeekend& offer = Offers().offerWeekend;
    return NoGoodsYet(kPurchaseId, kPurchaseId)
        .GiveGems(offer.gemsReward)
        .GiveChests(offer.chestType1, offer.chestsReward1, Profile().playerTeam())
        .GiveChests(offer.chestType2, offer.chestsReward2);
}

}  // namespace kolbrix
