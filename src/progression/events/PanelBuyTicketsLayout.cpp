#include "progression/events/PanelBuyTickets.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

struct Offer {
    Text& caption;
    Text& amount;
};

/// A card with a fan of tickets, under a caption that says what the card gives, and their number.
Offer AddOffer(Node& card, std::string amountName, std::initializer_list<float> fan) {
    // Two lines' room: the caption says in full what the card gives, which runs long in French.
    Text& caption = kit::Label(card, "caption", at::TopBand(-66, 96, 24), kit::Heading(38).Upper().Wrapped());
    kit::Rays(card, "rays", at::Center(0, 40, 400, 400), palette::kGold.WithAlpha(0.5F));
    for (const float lean : fan) {
        const Box box = at::Center(lean * 56, 56 - std::abs(lean) * 14, 210, 210);
        kit::Picture(card, "ticket", box, "IconTicket").GetNode().rotation = -lean * 22;
    }
    return {caption, kit::Label(card, std::move(amountName), at::Center(0, -64, 240, 90), kit::Heading(80))};
}

}  // namespace

void PanelBuyTickets::Build() {
    const kit::DialogParts dialog = kit::Popup(*this, {1120, 780}, "Event_BuyTickets", kit::Footer::Without);
    // Over all of the events screen, its own cross included, so that the shade takes every tap around the dialog.
    GetNode().sortingOrder = layer::kUnderTopBars;
    kit::Solid(GetNode(), "topCover", at::TopBand(-kit::kTopBarHeight / 2, kit::kTopBarHeight), palette::kWell);
    kit::Picture(GetNode(), "topBar", at::TopBand(-kit::kTopBarHeight / 2, kit::kTopBarHeight), "TopBar");
    dialog.frame.position.y = -70;
    // A fade can be cut short when the view is set up again.
    typeHide = TypeTransitions::Fade;
    kit::CloseButton(dialog).OnClick(this, [this] {
        ClosePanel();
        Hide();
    });

    const Box button = at::Bottom(0, 94, 380, 120);
    Node& video = kit::Picture(dialog.content, "videoOffer", at::Center(-250, -4, 470, 600), "Panel").GetNode();
    const Offer one = AddOffer(video, "videoAmount", {0});
    one.caption.SetKey("Event_OneTicket");
    videoAmount = one.amount;
    kit::Button(video, "videoButton", button, ButtonLook::Free, "Event_FreeTicket", "IconVideo")
        .OnClick(this, &PanelBuyTickets::OnClickVideo);

    Node& gems = kit::Picture(dialog.content, "gemsOffer", at::Center(250, -4, 470, 600), "Panel").GetNode();
    const Offer refill = AddOffer(gems, "buyAmount", {-1, 1, 0});
    refillCaption = refill.caption;
    buyAmount = refill.amount;
    buyButton = kit::Button(gems, "buyButton", button, ButtonLook::Ok, {}, "IconGem")
                    .OnClick(this, &PanelBuyTickets::OnClickBuy);
    buyCost = buyButton->label;
    buyCost->GetNode().name = "buyCost";
    SetActive(false);
}

}  // namespace kolbrix
