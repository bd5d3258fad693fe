/*
 * Leads the player through an event made of a chain of matches: an intro video, the choice of a
 * team to support, and the page before the next match. Setup picks the page from `firstTime` and
 * from the team saved in the profile's event manager. That saved team also decides, in
 * PrepareStep, which footballer of a step is the player's and which the rival's. Each page starts
 * its video through StartVideoRoutine, which keeps a single routine alive, so a page left behind
 * cannot act later.
 */
#include "progression/events/EventChallengeChain.h"

#include "core/GameManager.h"
#include "core/Lists.h"
#include "core/ResourcesDirector.h"
#include "core/avatar/PlayerRender.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/KolbrixData.h"
#include "core/profile/PlayerManager.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/events/EventManager.h"
#include "progression/events/PanelConfirmTeam.h"
#include "progression/events/PanelEvents.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Report.h"

namespace kolbrix {
namespace {

// Playback waits until the player reports itself prepared, checked once a frame. The wait has no
// time limit of its own.
Routine PlayWhenPrepared(Handle<VideoPlayer> video) {
    co_await EndOfFrame();
    video->Prepare();
    while (!video->IsPrepared()) co_await NextFrame();
    video->Play();
}

// The sprite set here is used again by the confirmation window, which takes it from the icon.
void OfferTeam(const std::string& teamId, Image& icon, Text& name) {
    icon.SetSprite("Events/" + teamId);
    name.SetText(GameInfo().kolbrixData->GetTeam(teamId)->Name);
}

void ShowFootballer(const FootballerStand& stand, const PlayerInfo& player, int level, const std::string& teamId) {
    stand.Describe(player, level);
    stand.playerRarity->color = GameInfo().gameSettings->colorSettings.Of(player.Rarity());
    stand.team->SetText(GameInfo().kolbrixData->GetTeam(teamId)->Name);
    stand.teamIcon->sprite = ResourcesDirector::LoadTeamCrest(teamId);
    stand.player->Setup(player, 0, 0);
}

/// A chest is the grander prize, and is shown larger.
float PrizeScale(Structs::RewardType type) {
    constexpr float kChest = 1.5F;
    constexpr float kPowerUpChest = 2;
    // Tested before ChestOf, so this chest gets 2 whatever ChestOf says of it. Other chests get
    // 1.5 and plain prizes 1.
    if (type == Structs::RewardType::PowerUpChest) return kPowerUpChest;
    return Structs::ChestOf(type) ? kChest : 1;
}

}  // namespace

void EventChallengeChain::OnDisable() {
    EventView::OnDisable();
    // The players stop by themselves, which must not pass for the end of the intro.
    videoRoutine_.Stop();
}

void EventChallengeChain::Setup(const EventData::ChainChallengeData& data, int calendarOrder, bool firstTime) {
    // Only the address is kept, so the data must outlive this view's use of it.
    chainChallengeData = &data;
    order = calendarOrder;
    SetActive(true);
    eventTitle->SetKey("Event_" + data.name);
    introTitle->SetKey("Event_" + data.name);
    PanelEvents::instance->closeButton->SetActive(firstTime);
    panelIntro->SetActive(firstTime);
    panelSelectTeam->SetActive(false);
    panelPrematch->SetActive(false);
    panelConfirmTeam->Hide();
    ShowActionButton();

    // The intro goes first even if a team is already saved; the page that follows is chosen when
    // the video ends.
    if (firstTime) {
        StartVideoRoutine(WaitForIntroVideo());
    } else if (Profile().eventManager->eventSelectedTeam.empty()) {
        ShowTeamChoice();
    } else {
        ShowPrematch();
    }
}

// An order of 0 offers the chain's player team first, and any other order swaps the two. With
// order 1 and `isFirst` true the comparison is false, which gives the rival team.
const std::string& EventChallengeChain::OfferedTeam(bool isFirst) const {
    return isFirst == (order == 0) ? chainChallengeData->teamPlayer.teamID : chainChallengeData->teamRival.teamID;
}

void EventChallengeChain::ShowTeamChoice() {
    panelSelectTeam->SetActive(true);
    OfferTeam(OfferedTeam(/*isFirst=*/true), *teamLocalIcon, *teamLocalName);
    OfferTeam(OfferedTeam(/*isFirst=*/false), *teamAwayIcon, *teamAwayName);
    StartVideoRoutine(WaitForSelectTeamVideo());
}

// Nothing is chosen yet: the callback is handed to the confirmation window. ShowTeamChoice must
// have run before, as the icon's sprite comes from there.
void EventChallengeChain::SelectFirstTeam() {
    panelConfirmTeam->Setup(Guard([this] { OnFirstTeamSelected(); }), teamLocalIcon->sprite,
                            OfferedTeam(/*isFirst=*/true));
}

void EventChallengeChain::SelectSecondTeam() {
    panelConfirmTeam->Setup(Guard([this] { OnSecondTeamSelected(); }), teamAwayIcon->sprite,
                            OfferedTeam(/*isFirst=*/false));
}

// The team is stored before the page changes, because the pages read it from the profile. The
// analytics parameter is likewise set before the event that is sent with it.
void EventChallengeChain::SupportTeam(const std::string& teamId) {
    Profile().eventManager->eventSelectedTeam = teamId;
    Profile().Save();
    ShowWorkingPage();
    SetAnalytics(STRING_PARAMS::team_id, teamId);
    AnalyticsManager::instance->SupportTeam();
}

// Fills the local and rival fields that ShowPrematch reads. A step is written from the side of the
// chain's player team; a supporter of the other team gets it mirrored. With levels 3 and 5, the
// first plays at 3 against 5, the second at 5 against 3.
const EventData::Challenge& EventChallengeChain::PrepareStep() {
    const EventManager& run = *Profile().eventManager;
    const EventData::ChainChallengeMatchData& step = At(chainChallengeData->matchList, run.CurrentStep());
    const KolbrixData& roster = *GameInfo().kolbrixData;
    const PlayerInfo& first = *roster.GetPlayer(step.playerConfiguration.playerID);
    const PlayerInfo& second = *roster.GetPlayer(step.rivalConfiguration.rivalID);
    if (run.eventSelectedTeam == chainChallengeData->teamPlayer.teamID) {
        localPlayer = &first;
        localLevel = step.levelPlayer;
        localTeam = chainChallengeData->teamPlayer.teamID;
        SetRival(second, step.levelRival, step);
        awayTeam = chainChallengeData->teamRival.teamID;
    } else {
        localPlayer = &second;
        localLevel = step.levelRival;
        localTeam = second.TeamId;
        SetRival(first, step.levelPlayer, step);
    }
    return step;
}

void EventChallengeChain::ShowPrematch() {
    panelPrematch->SetActive(true);
    // Has to come before the footballers are shown, since it sets the players, levels and teams
    // passed below.
    const EventData::Challenge& step = PrepareStep();
    ShowFootballer(local, *localPlayer, localLevel, localTeam);
    ShowFootballer(away, *awayPlayer, awayLevel, awayTeam);
    ShowProgress();
    reward.Show(step);
    // Set for plain prizes too, so the larger scale of an earlier chest does not stay on the icon.
    reward.rewardIcon->GetNode().scale = Vec2(PrizeScale(step.rewardType));
    teamIconReward->sprite = ResourcesDirector::LoadTeam(localTeam);
    StartVideoRoutine(WaitForBackEventVideo());
}

// Dots up to and including index `eventProgress` are filled, and those beyond the chain's length
// are hidden. With a progress of 2 in a chain of 5, dots 0 to 2 are filled, 3 and 4 are empty, and
// the rest do not show.
void EventChallengeChain::ShowProgress() {
    const EventManager& run = *Profile().eventManager;
    const GameSettings::ColorSettings& colors = GameInfo().gameSettings->colorSettings;
    progressionMatches->SetText(run.ProgressText());
    for (int i = 0; i < Count(progressRewards); ++i) {
        Image& dot = *At(progressRewards, i);
        dot.color = i > run.eventProgress ? colors.derbyEmpty : colors.derbyFill;
        dot.SetActive(i < Count(chainChallengeData->matchList));
    }
}

void EventChallengeChain::OnPlayMatch() {
    if (CheckStepsLeft()) StartMatch(EventManager::kNoRival);
}

// Stops the previous routine first; an intro still being watched would otherwise call
// ShowWorkingPage over the newer page. The routine runs on the GameManager, not on this view, so
// OnDisable has to stop it by hand.
void EventChallengeChain::StartVideoRoutine(Routine routine) {
    videoRoutine_.Stop();
    videoRoutine_ = GameManager::instance->StartRoutine(std::move(routine));
}

Routine EventChallengeChain::WaitForIntroVideo() {
    co_await PlayWhenPrepared(panelIntroVideo);
    while (panelIntroVideo->IsPlaying()) co_await NextFrame();
    // Kept as the last step: if the page shown starts a video of its own, StartVideoRoutine stops
    // this very routine.
    ShowWorkingPage();
}

Routine EventChallengeChain::WaitForSelectTeamVideo() {
    co_await PlayWhenPrepared(panelSelectTeamVideo);
}

Routine EventChallengeChain::WaitForBackEventVideo() {
    co_await PlayWhenPrepared(backEventVideo);
}

}  // namespace kolbrix
