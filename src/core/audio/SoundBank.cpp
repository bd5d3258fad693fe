/*
 * Chooses a clip at random from a group of like sounds, for bounces, crowds and one side's goals.
 */
#include "core/audio/SoundBank.h"

#include <array>

#include "engine/base/Random.h"

namespace kolbrix {

AudioClip SoundBank::GetBallBound() const {
    const std::array bounces{ballBound1, ballBound2, ballBound3, ballBound4};
    return Random::Game().Pick(bounces);
}

AudioClip SoundBank::GetGoalSound(bool isP1) const {
    const std::array cheers{goalP1Var1, goalP1Var2};
    // When `isP1` is true there is just one clip to return, so no random pick is made.
    return isP1 ? goalP2 : Random::Game().Pick(cheers);
}

AudioClip SoundBank::GetRandomAmbience() const {
    const std::array crowds{batuka1Ambience, batuka2Ambience, carixolaAmbience, crowd1Ambience,
                            crowd2Ambience,  pitosAmbience,   vuvuzelasAmbience};
    return Random::Game().Pick(crowds);
}

}  // namespace kolbrix
