#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Where the first-run tutorial stands. It belongs to the menu scene, so there is none while the game starts up.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr Structs::TutorialPhases kLastLesson = Structs::TutorialPhases::UseGoalWall;

    /// Kept in memory only. It can pass `Finish`, when the club chooser is shown again.
    Structs::TutorialPhases tutorialPhase = Structs::TutorialPhases::Init;

    /// For code that also runs without the menu scene: `Init` then.
    static Structs::TutorialPhases CurrentPhase() {
        return instance ? instance->tutorialPhase : Structs::TutorialPhases::Init;
    }

    /// Moves on to the next phase, whichever the present one is.
    void CompletePhase() { tutorialPhase = static_cast<Structs::TutorialPhases>(ToInt(tutorialPhase) + 1); }

    /// Whether the scripted lessons are over, so that the normal rules of a match apply.
    bool AreMechanicsPassed() const { return tutorialPhase > kLastLesson; }

protected:
    void Awake() override { ClaimInstance(); }
};

}  // namespace kolbrix
