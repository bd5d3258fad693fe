#include "match/tutorial/TutorialManager.h"

#include "core/data/CareerData.h"
#include "core/data/GameInfoManager.h"
#include "core/profile/PlayerManager.h"
#include "core/util/PrefsHelper.h"
#include "engine/base/Log.h"
#include "match/tutorial/PanelTutorial.h"
#include "progression/career/CareerManager.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

using Phase = Structs::TutorialPhases;

constexpr std::string_view kCheckpointKey = "TUTORIAL_CHECKPOINT";
/// For the welcome on the pitch to be read.
constexpr float kWelcomeSeconds = 2;

/// The checkpoint can outlive the profile that it was stored with, and the steps left need a footballer and a chest.
void MakeUpForLostProfile() {
    PlayerManager& profile = Profile();
    profile.SetCups(std::max(profile.cups(), GameInfo().careerData->careerPhases.front().unlockCups));
    if (profile.selectedPlayer() != 0) return;
    profile.selectedTeam = profile.customPlayer.TeamId = profile.playerTeam();
    profile.GenerateShopTeamChest(/*firstTime=*/true);
    profile.SetSelectedPlayer(kCustomPlayerId);
}

}  // namespace

Phase TutorialManager::checkPoint() {
    return static_cast<Phase>(PrefsHelper::GetInt(kCheckpointKey));
}

void TutorialManager::SetCheckPoint(Phase phase) {
    PrefsHelper::SetInt(kCheckpointKey, ToInt(phase));
}

void TutorialManager::CheckCheckpoints() {
    Log("CHECKCHECPOINTS: " + NameOf(checkPoint()));
    if (Profile().tutorialDone) {
        tutorialPhase = Phase::Finish;
    } else if (Profile().careerManager->careerRewardsClaimed.front()) {
        // The chest was paid as it was claimed, and a second run would wait for ever for it to open.
        ResumeAt(Phase::Finish);
    } else if (checkPoint() == Phase::ShowGoCareer) {
        MakeUpForLostProfile();
        ResumeAt(Phase::ShowGoCareer);
    } else {
        MenuDirector::instance->panelTutorial->ShowTeamSelector();
    }
}

void TutorialManager::ResumeAt(Phase phase) {
    tutorialPhase = phase;
    StartRoutine(WaitForCheckPhase());
}

Routine TutorialManager::WaitForCheckPhase() {
    co_await EndOfFrame();
    CheckPhase();
}

void TutorialManager::CompletePhase() {
    StopPhaseRoutines();
    tutorialPhase = static_cast<Phase>(ToInt(tutorialPhase) + 1);
    if (tutorialPhase == Phase::ShowMovementRight) {
        StartForThisPhase(WaitSecondsForCheckPhase());
    } else {
        CheckPhase();
    }
}

Routine TutorialManager::WaitSecondsForCheckPhase() {
    co_await Seconds(kWelcomeSeconds);
    CheckPhase();
}

void TutorialManager::CompletePhaseAfter(float seconds) {
    Invoke(seconds, [this] { CompletePhase(); });
}

void TutorialManager::CheckPhase() {
    Log("START_PHASE: " + NameOf(tutorialPhase));
    MenuDirector::instance->panelTutorial->ResetHelpers();
    SetUpPhase();
}

void TutorialManager::StartForThisPhase(Routine routine) {
    phaseRoutines_.push_back(StartRoutine(std::move(routine)));
}

void TutorialManager::StopPhaseRoutines() {
    for (Task& routine : std::exchange(phaseRoutines_, {})) routine.Stop();
}

}  // namespace kolbrix
