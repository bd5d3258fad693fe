#include "progression/chests/Celebration.h"
#include "progression/events/EventKingOfTheHill.h"
#include "progression/events/PanelBuyTickets.h"
#include "progression/events/PanelSelectRival.h"
#include "ui/kit/Kit.h"

namespace kolbrix {
namespace {

constexpr float kIntroWidth = 1760;
/// The grand stadium's big screen sits at the top middle of the backdrop; at 4:3, where the backdrop is drawn at its
/// full size, it is this far out to either side. The details keep to the right of it at every shape.
constexpr float kBigScreenHalfWidth = 170;
constexpr float kBigScreenGap = 30;
constexpr float kDetailsWidth = kIntroWidth / 2 - kBigScreenHalfWidth - kBigScreenGap;
constexpr float kFactX = 165;
/// The tickets' pill, and the room at its end for the sign that more can be had.
constexpr float kPlusRoom = 76;
constexpr Vec2 kTicketsSize{TicketStrip::kSize.x + kPlusRoom, TicketStrip::kSize.y};
/// The match page's header: the step's caption and count from the left, then the tickets in the middle of the room
/// that is left before the close button, which begins this far from the right.
constexpr float kMatchesLeft = 450;
constexpr float kMatchesWidth = 220;
constexpr float kCloseButtonRoom = 126;

/// Makes all of a stand a button, with a sign that its footballer can be changed.
PushButton& MakeSwappable(Node& stand, std::string name, float signX) {
    PushButton& button = kit::TapArea(stand, std::move(name), at::Fill(40, 0, 40, 0));
    Node& sign = kit::Picture(*button.content, "sign", at::Center(signX, -170, 108, 108), "RoundNeutral").GetNode();
    kit::Picture(sign, "icon", at::Center(0, 7, 66, 66), "IconSwap");
    return button;
}

}  // namespace

void EventKingOfTheHill::Build() {
    Node& root = GetNode();
    at::Fill().ApplyTo(root);
    backdrop = kit::Backdrop(root);
    kit::Solid(root, "haze", at::Fill(), palette::kWell.WithAlpha(0.55F));
    celebration::Twinkles(root, "twinkles", {1900, 1000}, 5);
    BuildIntro();
    BuildMatches();
    panelSelectRival = root.Instantiate<PanelSelectRival>("panelSelectRival");
    panelBuyTickets = root.Instantiate<PanelBuyTickets>("panelBuyTickets");
    SetActive(false);
}

void EventKingOfTheHill::BuildTickets(Node& parent, const Box& box, TicketStrip& strip, const std::string& page) {
    PushButton& button = kit::TapArea(parent, "ticketsButton" + page, box);
    button.OnClick(this, &EventKingOfTheHill::OnClickTickets);
    // The sign that more tickets can be had goes inside the pill's end, where a tap on it opens the dialog.
    strip.Build(*button.content, page, kPlusRoom);
    Node& plus =
        kit::Picture(*strip.timerObject, "plus", at::Right(kPlusRoom / 2 + 6, -2, 72, 72), "RoundOk").GetNode();
    kit::Picture(plus, "icon", at::Center(0, 4, 44, 44), "IconPlus");
}

void EventKingOfTheHill::BuildIntro() {
    panelIntro = kit::Group(GetNode(), "panelIntro");
    Node& stage = kit::Group(*panelIntro, "stage", at::Size(kIntroWidth, 1080));

    Node& hill = kit::Group(stage, "playerIntro", at::Center(-440, -100, 820, 820));
    playerIntro = hill.Add<CanvasGroup>();
    kit::Rays(hill, "rays", at::Center(0, 150, 1000, 1000), palette::kGold.WithAlpha(0.45F));
    kit::Picture(hill, "hill", at::Center(0, -170, 820, 480), "Events/Hill");
    emblem = kit::Picture(hill, "emblem", at::Center(0, 200, 400, 400));
    kit::Pulse(emblem->GetNode(), 1.05F, 1);

    panelTop = kit::Group(*panelIntro, "panelTop", at::Top(0, 0, 1160, 180));
    eventTitle = AddEventRibbon(*panelTop, "eventTitle", at::Size(1160, 180));
    BuildIntroDetails(stage);
}

void EventKingOfTheHill::BuildIntroDetails(Node& stage) {
    panelRight = kit::Picture(stage, "panelRight", at::Right(0, -90, kDetailsWidth, 760), "Panel").GetNode();
    panelRight->pivot.x = 1;
    Node& details = *panelRight;
    subtitle = kit::Label(details, "subtitle", at::TopBand(-124, 170, 56), kit::Body(40).In(kWhite));

    const auto addFact = [&details](const std::string& name, float x, std::string_view key,
                                    std::string_view icon) -> Text& {
        kit::Caption(details, "caption", at::Center(x, 124, 290, 40), kit::Note().Upper(), key);
        return kit::Counter(details, name, at::Center(x + 8, 60, 280, 72), icon).label;
    };
    matchesAmountIntro = addFact("matchesAmountIntro", -kFactX, "Event_Match", "IconFlag");
    timeLeftEventIntro = addFact("timeLeftEventIntro", kFactX, "Event_EndsIn", "IconClock");
    BuildTickets(details, at::Center(0, -70, kTicketsSize.x, kTicketsSize.y), ticketsIntro, "Intro");

    PushButton& play =
        kit::Button(details, "playIntroButton", at::Bottom(0, 130, 520, 160), ButtonLook::Play, "Event_Play");
    play.OnClick(this, &EventKingOfTheHill::OnClickPlayIntro);
    kit::Pulse(play.GetNode(), 1.04F);
}

void EventKingOfTheHill::BuildMatches() {
    panelPlayMatches = kit::Group(GetNode(), "panelPlayMatches");
    Node& page = *panelPlayMatches;
    BuildMatchPage(page);
    MakeSwappable(*localSide, "leftPlayerButton", -230).OnClick(this, &EventKingOfTheHill::OnClickLeftPlayer);
    MakeSwappable(*awaySide, "rightPlayerButton", 230).OnClick(this, &EventKingOfTheHill::OnCLickRightPlayer);

    playButton->OnClick(this, &EventKingOfTheHill::OnPlayMatch);
    const kit::CounterParts cost =
        kit::Counter(playButton->GetNode(), "ticketsCost", at::TopRight(-44, 0, 130, 60), "IconTicket");
    ticketsCost = cost.label;

    Node& safe = kit::Safe(page);
    kit::Caption(safe, "caption", at::TopLeft(170, -70, 260, 64), kit::Heading(52).Upper().Right(), "Event_Match");
    matchesAmount =
        kit::Counter(safe, "matchesAmount", at::TopLeft(kMatchesLeft, -70, kMatchesWidth, 76), "IconFlag").label;
    // In the middle of the room between the count and the close button rather than of the screen, which on a tablet
    // is not far enough from the count, and on a wide screen leaves the header to the left.
    Node& ticketsRoom =
        kit::Group(safe, "ticketsRoom", at::Fill(kMatchesLeft + kMatchesWidth / 2, 0, kCloseButtonRoom, 0));
    BuildTickets(ticketsRoom, at::Top(0, -74, kTicketsSize.x, kTicketsSize.y), ticketsMatches, "Matches");
}

}  // namespace kolbrix
