/*
 * Shows the offers on sale as tabs with one card at a time, and keeps the card's countdown
 * running. `Show` first lets expired offers give way, then opens the panel only if something is on
 * sale. `Setup` refills the cards and turns to the first offer on sale, and `OnUpdate` calls it
 * when the profile's offers have changed. Which page is shown is not stored: it is the one whose
 * card is active.
 */
#include "shop/offers/PanelOffers.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/goals/ChestInfo.h"
#include "services/purchases/PurchaseManager.h"
#include "shop/offers/OfferKinds.h"
#include "shop/offers/OfferManager.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Structs::ChestType;
using Structs::OfferTypes;

// The last six hours, 21600 seconds.
constexpr double kUrgentSeconds = 6 * 60 * 60;

}  // namespace

void PanelInfoOffer::Setup(OfferTypes offerType, bool /*isSecondChest*/) {
    chestInfo1->SetActive(false);
    // These two give their chests for a club, and the two below for none. The remaining types
    // match neither branch and leave the chest info hidden.
    if (offerType == OfferTypes::ExpressPack || offerType == OfferTypes::CharacterPack) {
        chestInfo1->Setup(ChestType::Team);
    } else if (offerType == OfferTypes::WelcomePack || offerType == OfferTypes::LegendaryPack) {
        chestInfo1->Setup(ChestType::Legendary);
    }
    Show(0);
}

Node& PanelOffers::Parent() {
    return MenuRoot();
}

void PanelOffers::Awake() {
    const OfferData& offers = *GameInfo().offerData;
    offerExpressTotalTime = offers.offerExpress.seconds;
    offerWelcomeTotalTime = offers.offerWelcome.seconds;
    // One total serves all stars and is taken from the first in the list, which therefore must not
    // be empty.
    offerCharacterTotalTime = offers.offerCharacters.front().seconds;
    offerWeekendTotalTime = offers.offerWeekend.seconds;
}

void PanelOffers::Show(float delay) {
    // An offer that ran out while the screen was closed has a successor waiting.
    OfferManager::ExpireOffers();
    const auto isOnSale = [](const Page& page) { return OfferManager::IsOnSale(page.card->offerType); };
    if (std::ranges::none_of(pages_, isOnSale)) return ShowToast("Offer_None");
    LazyPanel::Show(delay);
}

void PanelOffers::OnEnable() {
    panelInfoOffer->SetActive(false);
    Setup();
    // The listener only sets a flag. Several changes before the next update thus cost one refresh,
    // and no card is refilled in the middle of the cast.
    Listen(Profile().offersChanged, [this] { isStale_ = true; });
    Listen(EventsManager::OnUpdate, &PanelOffers::OnUpdate);
    // `Setup` has to run before this, as it decides which card is active.
    if (Page* page = ShownPage()) page->card->DoPopIn();
}

void PanelOffers::Setup() {
    isStale_ = false;
    const Offer* first = nullptr;
    for (const Page& page : pages_) {
        Offer& card = *page.card;
        const bool isOnSale = OfferManager::IsOnSale(card.offerType);
        page.tab->SetActive(isOnSale);
        if (!isOnSale) continue;
        card.Setup(PurchaseManager::instance->isConnected);
        page.tab->offerName->SetKey("Product_" + card.purchaseId);
        // The order of `pages_` decides which offer opens, so a refresh may leave the page that
        // was shown.
        if (!first) first = &card;
    }
    if (first) {
        OnClickOffer(first->offerType);
    } else {
        ResetOffers();
        Hide();
    }
}

void PanelOffers::ResetOffers() {
    for (const Page& page : pages_) {
        page.tab->selectedBack->color = kWhite.WithAlpha(0);
        page.card->SetActive(false);
    }
}

// Shows the card as it is, without filling it or asking whether it is on sale, so `Setup` must
// have run before.
void PanelOffers::OnClickOffer(OfferTypes offerType) {
    ResetOffers();
    for (const Page& page : pages_) {
        if (page.card->offerType != offerType) continue;
        page.tab->selectedBack->color = kWhite;
        page.card->SetActive(true);
    }
}

void PanelOffers::Feature(OfferTypes offerType) {
    if (!OfferManager::IsOnSale(offerType)) return;
    // Has to come before the selection, as it ends by turning to the first offer.
    Setup();
    OnClickOffer(offerType);
    ShownPage()->card->DoPopIn();
}

Offer* PanelOffers::ShownOffer() {
    Page* page = ShownPage();
    return page ? page->card.Get() : nullptr;
}

PanelOffers::Page* PanelOffers::ShownPage() {
    const auto shown = std::ranges::find_if(pages_, [](const Page& page) { return page.card->IsActive(); });
    return shown == pages_.end() ? nullptr : &*shown;
}

void PanelOffers::OnUpdate() {
    PlayerManager& profile = Profile();
    const DateTime now = DateTime::Now();
    if (offerExpress->IsActive() && profile.endExpressOffer <= now) profile.GenerateWelcomeOffer();
    // No successor is drawn for this offer, so a refresh is enough to take it away.
    if (offerWelcome->IsActive() && profile.endWelcomeOffer <= now) isStale_ = true;
    if (offerCharacter->IsActive() && profile.endCharacterOffer <= now) {
        profile.GenerateCharacterOffer(/*firstTime=*/false);
        // A plain refresh would turn to the first offer instead of the next star.
        Feature(OfferTypes::CharacterPack);
    }
    if (isStale_) Setup();

    // Looked up only now, as the refresh may have turned to another card or, with nothing left on
    // sale, hidden them all.
    Page* page = ShownPage();
    if (!page) return;
    switch (page->card->offerType) {
        case OfferTypes::ExpressPack: return ShowTimeLeft(*page, profile.endExpressOffer, offerExpressTotalTime);
        case OfferTypes::WelcomePack: return ShowTimeLeft(*page, profile.endWelcomeOffer, offerWelcomeTotalTime);
        case OfferTypes::CharacterPack: return ShowTimeLeft(*page, profile.endCharacterOffer, offerCharacterTotalTime);
        default: return;
    }
}

void PanelOffers::ShowTimeLeft(Page& page, const DateTime& end, double totalSeconds) {
    const double left = end - DateTime::Now();
    page.countdown.Show(*page.card->timeLeftText, left, kUrgentSeconds);
    // The ring fills as time runs out: with 21600 of 86400 seconds left it stands at 1 - 0.25 =
    // 0.75. The clamp holds it at 1 after the end, and at 0 if more than the total is left.
    page.card->timerImage->fillAmount = static_cast<float>(std::clamp(1 - left / totalSeconds, 0.0, 1.0));
}

}  // namespace kolbrix
