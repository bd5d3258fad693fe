#pragma once

#include "core/data/Structs.h"
#include "ui/kit/Countdown.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class ChestInfo;
class DateTime;
class Image;
class Offer;
class OfferCharacter;
class PushButton;
class Text;

/// The tab of one offer.
class OfferButton : public Component {
public:
    void Build(std::string_view icon);

    Handle<PushButton> offerButton;
    Handle<Text> offerName;
    /// Clear unless the tab's card is shown.
    Handle<Image> selectedBack;
};

/// Tells what the chests of an offer may hold. The offers screen owns it.
class PanelInfoOffer : public PanelTransitions {
public:
    void Build();
    /// Also shows it. The flag changes nothing.
    void Setup(Structs::OfferTypes offerType, bool /*isSecondChest*/);

    Handle<ChestInfo> chestInfo1;
};

/// The special offers that are on sale: a tab for each, over one card at a time. It counts their time down, and closes
/// when none is left.
class PanelOffers : public LazyPanel<PanelOffers> {
public:
    static constexpr const char* kName = "PanelOffers";
    static Node& Parent();
    void Build();

    /// With nothing on sale it says so instead.
    void Show(float delay) override;
    /// Fills in the offers on sale, and shows the first.
    void Setup();
    /// Shows that card whether or not it is on sale, and none for a type that has no tab.
    void OnClickOffer(Structs::OfferTypes offerType);
    /// Brings an offer in with its pop-in, if it is on sale.
    void Feature(Structs::OfferTypes offerType);
    void ResetOffers();
    /// The card on the screen, if any.
    Offer* ShownOffer();

    Handle<PanelInfoOffer> panelInfoOffer;
    Handle<Offer> offerExpress;
    Handle<Offer> offerWelcome;
    Handle<OfferCharacter> offerCharacter;
    Handle<Offer> offerLegendary;
    Handle<Offer> offerTeam;
    Handle<OfferButton> offerExpressButton;
    Handle<OfferButton> offerWelcomeButton;
    Handle<OfferButton> offerCharacterButton;
    Handle<OfferButton> offerLegendaryButton;
    Handle<OfferButton> offerTeamButton;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Page {
        Handle<Offer> card;
        Handle<OfferButton> tab;
        Countdown countdown;
    };

    template <class Card>
    Card& AddPage(Node& tabs, Node& cards, const std::string& name, std::string_view icon);
    /// Null when no card is shown.
    Page* ShownPage();
    void OnUpdate();
    static void ShowTimeLeft(Page& page, const DateTime& end, double totalSeconds);

    /// In the order of the tabs.
    std::vector<Page> pages_;
    double offerExpressTotalTime = 0;
    double offerWelcomeTotalTime = 0;
    double offerCharacterTotalTime = 0;
    double offerWeekendTotalTime = 0;
    /// The offers have changed. That is announced from inside a purchase's save, which may yet be undone, so the
    /// screen waits for its next update to look.
    bool isStale_ = false;
};

}  // namespace kolbrix
