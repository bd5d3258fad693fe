#pragma once

#include <vector>

#include "progression/events/EventWidgets.h"

namespace kolbrix {

class ParticleEffect;
class PushButton;

/// What the views of the events screen share: a match page with two footballers and a prize, the start of the match,
/// and the claim of a won step, which happens by itself when a view appears. The screen owns them.
class EventView : public Component {
public:
    /// Pays a won step, once, and goes on to the next or closes the screen.
    void OnClaimReward();
    void OnCloseEvent();
    /// The two avatars of the match page, and any others.
    virtual void SetAvatarsActive(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override { claiming_.Stop(); }

    /// Whether `Setup` has run.
    virtual bool HasData() const = 0;
    /// Fills the fields below from the present step, and answers its rival and prize.
    virtual const EventData::Challenge& PrepareStep() = 0;
    /// Runs between raising the progress and paying, so that what it changes is saved with the prize.
    virtual void OnStepClaimed() {}
    /// The view's `Setup`, as anything but a first showing.
    virtual void ShowWorkingPage() = 0;

    /// Fills `page` with the two stands, the prize and the buttons, and answers the 1920x1080 stage they are on.
    Node& BuildMatchPage(Node& page);
    void ShowActionButton() const;
    /// Of the step with the rival's footballer, level and manner of play.
    void SetRival(const PlayerInfo& player, int level, const EventData::Challenge& challenge);
    /// False, with a toast, once every step is claimed.
    static bool CheckStepsLeft();
    void StartMatch(int eventRival) const;

    Handle<Node> localSide;
    Handle<Node> awaySide;
    FootballerStand local;
    FootballerStand away;
    Handle<Node> prizeBack;
    StepRewardCard reward;
    Handle<PushButton> playButton;
    Handle<PushButton> claimButton;
    Handle<ParticleEffect> claimVFX;

    // The match of the present step. The roster and the profile own the footballers.
    std::string localTeam;
    std::string awayTeam;
    const PlayerInfo* localPlayer = nullptr;
    const PlayerInfo* awayPlayer = nullptr;
    int localLevel = 1;
    int awayLevel = 1;
    float awayDifficulty = 0;
    std::vector<Structs::PowerUpTypes> awayPowerUps;

private:
    Routine WaitForClaimReward();

    Task claiming_;
};

}  // namespace kolbrix
