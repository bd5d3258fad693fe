#pragma once

#include "progression/events/EventView.h"

namespace kolbrix {

class CanvasGroup;
class PanelBuyTickets;
class PanelSelectRival;

/// The view of a king of the hill: a ladder on which each step costs tickets and offers a choice of rivals, whom the
/// player meets with their own footballer.
class EventKingOfTheHill : public EventView {
public:
    void Build();
    /// `data` is the content's, and outlives the view.
    void Setup(const EventData::KingOfTheHillData& data, bool firstTime);

    /// Also for the team screen, to show the footballer that was picked there.
    void OnClickPlayIntro() { ShowWorkingPage(); }
    void OnSelectRival(int index);
    /// For the ticket dialog, once it has added tickets.
    void OnBuyTickets();
    void OnClickLeftPlayer();
    void OnCLickRightPlayer();
    void OnClickTickets();
    void OnPlayMatch();

    void SetAvatarsActive(bool active) override;

protected:
    void OnEnable() override;
    bool HasData() const override { return kingOfTheHillData != nullptr; }
    const EventData::Challenge& PrepareStep() override;
    void OnStepClaimed() override;
    void ShowWorkingPage() override { Setup(*kingOfTheHillData, /*firstTime=*/false); }

private:
    void BuildIntro();
    void BuildIntroDetails(Node& stage);
    void BuildMatches();
    void BuildTickets(Node& parent, const Box& box, TicketStrip& strip, const std::string& page);

    void OnUpdate();
    const EventData::KingOfTheHillMatchData& Step() const;
    void ShowTheme() const;
    void ShowIntro();
    void SlideIntroIn();
    void ShowMatches();

    Handle<Image> backdrop;
    Handle<PanelSelectRival> panelSelectRival;
    Handle<PanelBuyTickets> panelBuyTickets;

    Handle<Node> panelIntro;
    Handle<Node> panelTop;
    Handle<Node> panelRight;
    /// The hill, with the event's emblem on its summit.
    Handle<CanvasGroup> playerIntro;
    Handle<Image> emblem;
    Handle<Text> eventTitle;
    Handle<Text> subtitle;
    Handle<Text> matchesAmountIntro;
    Handle<Text> timeLeftEventIntro;
    TicketStrip ticketsIntro;

    Handle<Node> panelPlayMatches;
    Handle<Text> matchesAmount;
    Handle<Text> ticketsCost;
    TicketStrip ticketsMatches;

    const EventData::KingOfTheHillData* kingOfTheHillData = nullptr;
    std::vector<Tween> slideIn_;
};

}  // namespace kolbrix
