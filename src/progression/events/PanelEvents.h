#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class EventChallengeChain;
class EventKingOfTheHill;

/// The screen of the timed events, which shows the view that fits the active one. Hiding destroys it: the menu keeps
/// its currency bar and its pop-ups away for as long as it exists.
class PanelEvents : public LazyPanel<PanelEvents> {
public:
    static constexpr const char* kName = "PanelEvents";
    static Node& Parent();
    void Build();

    void Show(float delay) override;
    using PanelTransitions::Hide;
    void Hide() override;
    /// Coming from a match it also brings the screen back, without a fade.
    void Setup(bool comeFromMatch);

    Handle<EventChallengeChain> eventChallengeChainStandar;
    Handle<EventChallengeChain> eventChallengeChainDerby;
    Handle<EventKingOfTheHill> eventKingOfTheHill;
    /// For the intros; the other pages have their own.
    Handle<Node> closeButton;

protected:
    void OnEnable() override;

private:
    void Open(float delay);
    void SetAvatarsActive(bool active) const;

    bool isClosing_ = false;
};

}  // namespace kolbrix
