/*
 * Builds the widgets of the offers screen, of its tabs and of the dialog that tells what a chest
 * holds. The screen gets a row of tabs and a group of cards, and AddPage then makes one card with
 * its tab for each offer and records the pair in pages_. A click on a tab leads to OnClickOffer
 * with the type of its card. The screen and the dialog both end their Build inactive, so neither
 * shows until it is asked for.
 */
#include "progression/goals/ChestInfo.h"
#include "shop/offers/OfferKinds.h"
#include "shop/offers/PanelOffers.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

// Five tabs with four gaps between them take 5 * 380 + 4 * 14 = 1956.
constexpr Vec2 kTab{380, 120};
constexpr float kTabGap = 14;

}  // namespace

void OfferButton::Build(std::string_view icon) {
    GetNode().size = kTab;
    offerButton = kit::TapArea(GetNode(), "offerButton", at::Fill(), "ButtonPanel");
    Node& face = *offerButton->content;
    selectedBack = kit::Picture(face, "selectedBack", at::Fill(), "ButtonPlay");
    kit::Picture(face, "icon", at::Left(68, 10, 108, 108), icon);
    offerName = kit::Label(face, "offerName", at::Fill(126, 10, 18, 28), kit::Heading(30).Upper().Wrapped());
    offerName->style.lineSpacing = 1.1F;
}

void PanelInfoOffer::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {820, 840}, "Shop_ChestHolds", kit::Footer::Without);
    kit::CloseButton(dialog).OnClick(this, [this] { Hide(); });
    kit::Rays(dialog.content, "rays", at::Size(720, 720), palette::kOrange.WithAlpha(0.5F));
    chestInfo1 = dialog.content.Instantiate<ChestInfo>("chestInfo1", at::Size(ChestInfo::kSize.x, ChestInfo::kSize.y));
    chestInfo1->GetNode().scale = Vec2(1.15F);
    SetActive(false);
}

// The card is made before its tab because the click handler copies the card's offerType here. A
// card must have its type by the time Instantiate returns, and a later change would not reach the
// tab.
template <class Card>
Card& PanelOffers::AddPage(Node& tabs, Node& cards, const std::string& name, std::string_view icon) {
    Card& card = cards.Instantiate<Card>(name);
    auto& tab = tabs.Instantiate<OfferButton>(name + "Button", icon);
    tab.offerButton->OnClick(this, [this, offerType = card.offerType] { OnClickOffer(offerType); });
    pages_.push_back({card, tab, {}});
    return card;
}

void PanelOffers::Build() {
    const kit::ScreenParts screen = kit::FullScreen(*this, "Home_Offers");
    Node& tabs = kit::Row(screen.content, "tabs", at::Center(0, 404, Offer::kSize.x, kTab.y), kTabGap).GetNode();
    Node& cards = kit::Group(screen.content, "cards", at::Center(0, -56, 0, 0));

    // AddPage appends to pages_, so back() is this offer's page until the next call. Keep each
    // pair of lines together, or a handle ends up with another offer's tab.
    offerExpress = AddPage<OfferExpress>(tabs, cards, "offerExpress", "OfferExpress");
    offerExpressButton = pages_.back().tab;
    offerWelcome = AddPage<OfferWelcome>(tabs, cards, "offerWelcome", "OfferWelcome");
    offerWelcomeButton = pages_.back().tab;
    offerCharacter = AddPage<OfferCharacter>(tabs, cards, "offerCharacter", "IconStar");
    offerCharacterButton = pages_.back().tab;
    offerLegendary = AddPage<OfferLegendary>(tabs, cards, "offerLegendary", "OfferLegendary");
    offerLegendaryButton = pages_.back().tab;
    offerTeam = AddPage<OfferTeam>(tabs, cards, "offerTeam", "OfferTeam");
    offerTeamButton = pages_.back().tab;

    panelInfoOffer = kit::Group(GetNode(), "panelInfoOffer").Instantiate<PanelInfoOffer>("PanelInfoOffer");
    SetActive(false);
}

}  // namespace kolbrix
