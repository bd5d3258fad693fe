#pragma once

#include "progression/events/EventView.h"

namespace kolbrix {

class PanelConfirmTeam;
class VideoPlayer;

/// The view of a challenge chain: an intro, the choice of a club to support, then that club's matches in order.
class EventChallengeChain : public EventView {
public:
    /// `theme` begins the names of its three clips, which end in "Intro", "Teams" and "Match".
    void Build(const std::string& theme);
    /// `data` is the content's, and outlives the view.
    void Setup(const EventData::ChainChallengeData& data, int calendarOrder, bool firstTime);

    void SelectFirstTeam();
    void SelectSecondTeam();
    void OnFirstTeamSelected() { SupportTeam(OfferedTeam(/*isFirst=*/true)); }
    void OnSecondTeamSelected() { SupportTeam(OfferedTeam(/*isFirst=*/false)); }
    void OnPlayMatch();

protected:
    void OnDisable() override;
    bool HasData() const override { return chainChallengeData != nullptr; }
    const EventData::Challenge& PrepareStep() override;
    void ShowWorkingPage() override { Setup(*chainChallengeData, order, /*firstTime=*/false); }

private:
    void BuildIntro(const std::string& clip);
    void BuildTeamChoice(const std::string& clip);
    void BuildPrematch(const std::string& clip);

    const std::string& OfferedTeam(bool isFirst) const;
    void SupportTeam(const std::string& teamId);
    void ShowTeamChoice();
    void ShowPrematch();
    void ShowProgress();

    /// In place of the one for the page before.
    void StartVideoRoutine(Routine routine);
    Routine WaitForIntroVideo();
    Routine WaitForSelectTeamVideo();
    Routine WaitForBackEventVideo();

    Handle<Node> panelIntro;
    Handle<VideoPlayer> panelIntroVideo;
    Handle<Text> introTitle;

    Handle<Node> panelSelectTeam;
    Handle<VideoPlayer> panelSelectTeamVideo;
    Handle<Image> teamLocalIcon;
    Handle<Text> teamLocalName;
    Handle<Image> teamAwayIcon;
    Handle<Text> teamAwayName;
    Handle<PanelConfirmTeam> panelConfirmTeam;

    Handle<Node> panelPrematch;
    Handle<VideoPlayer> backEventVideo;
    Handle<Text> eventTitle;
    Handle<Text> progressionMatches;
    std::vector<Handle<Image>> progressRewards;
    Handle<Image> teamIconReward;

    const EventData::ChainChallengeData* chainChallengeData = nullptr;
    int order = 0;
    Task videoRoutine_;
};

}  // namespace kolbrix
