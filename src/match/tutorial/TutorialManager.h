#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Runs the first-run tutorial: it sets each phase up, and whoever sees the awaited action ends it. It belongs to the
/// menu scene, so there is none while the game starts up.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr Structs::TutorialPhases kLastLesson = Structs::TutorialPhases::UseGoalWall;

    /// Kept in memory only. It can pass `Finish`, when the club chooser is shown again.
    Structs::TutorialPhases tutorialPhase = Structs::TutorialPhases::Init;

    /// For code that also runs without the menu scene: `Init` then.
    static Structs::TutorialPhases CurrentPhase() {
        return instance ? instance->tutorialPhase : Structs::TutorialPhases::Init;
    }

    /// Whether the scripted lessons are over, so that the normal rules of a match apply.
    bool AreMechanicsPassed() const { return tutorialPhase > kLastLesson; }

    /// Decides where to begin, as the menu starts.
    void CheckCheckpoints();
    /// Moves on to the next phase, whichever the present one is, and sets that up.
    void CompletePhase();
    void CheckPhase();

    /// Stored beside the profile, to resume from.
    static Structs::TutorialPhases checkPoint();
    static void SetCheckPoint(Structs::TutorialPhases phase);

protected:
    void Awake() override { ClaimInstance(); }

private:
    void ResumeAt(Structs::TutorialPhases phase);
    void CompletePhaseAfter(float seconds);
    Routine WaitForCheckPhase();
    Routine WaitSecondsForCheckPhase();

    // The script, in TutorialScript.cpp.
    void SetUpPhase();
    void SetUpMatchMaking();
    void SetUpStartMatch();
    void SetUpBallLesson();
    void SetUpTimedMatch();
    Routine WaitForResetHelpers();
    Routine IAForceJump();
    Routine RepeatLessonIfMissed();

    /// Runs what matters to the present phase only.
    void StartForThisPhase(Routine routine);
    void StopPhaseRoutines();

    std::vector<Task> phaseRoutines_;
};

}  // namespace kolbrix
