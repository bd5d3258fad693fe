// Short ways to what every part of a match keeps asking for.
#pragma once

#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"

namespace kolbrix::match {

using Phase = Structs::TutorialPhases;

inline GameDirector& Director() {
    return *GameDirector::instance;
}

inline GameScene& Scene() {
    return *GameScene::instance;
}

inline BallController& Ball() {
    return *Scene().ball;
}

inline const GameSettings::PhysicSettings& Tuning() {
    return GameInfo().gameSettings->physicSettings;
}

inline const GameSettings::IASettings& RivalTuning() {
    return GameInfo().gameSettings->iaSettings;
}

/// Whether the tutorial is still scripting the match, so that the normal rules do not apply yet.
bool InLessons();
bool InPhase(std::initializer_list<Phase> phases);
/// Tells the tutorial that what these phases wait for has happened. In any other phase it does nothing.
void CompletePhase(std::initializer_list<Phase> phases);

}  // namespace kolbrix::match
