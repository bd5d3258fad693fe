/*
 * Gives each sound a typed member, so that callers can name a clip as a pointer to member and a
 * misspelt name fails to compile. Each clip is made from a text equal to its member's name, so
 * renaming a member alone leaves the text behind. The getters choose within a group of members and
 * return the clip without playing it.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// The game's clips by name. One for the whole app, made before `GameManager`. To play one, see "core/audio/Sound.h".
class SoundBank : public Singleton<SoundBank> {
public:
    // Music.
    AudioClip splashSound{"splashSound"};
    AudioClip menuMusic{"menuMusic"};
    AudioClip gameMusic{"gameMusic"};
    AudioClip gameEndMusic{"gameEndMusic"};

    // Buttons.
    AudioClip tapButton{"tapButton"};
    AudioClip cancelButton{"cancelButton"};

    // Match flow.
    AudioClip vsSound{"vsSound"};
    AudioClip countDownStart{"countDownStart"};
    AudioClip countDownEnd{"countDownEnd"};

    // Ball.
    AudioClip shotBall{"shotBall"};
    // `GetBallBound` picks among the four numbered bounces; another one must be added to its array
    // as well.
    AudioClip ballBound1{"ballBound1"};
    AudioClip ballBound2{"ballBound2"};
    AudioClip ballBound3{"ballBound3"};
    AudioClip ballBound4{"ballBound4"};
    AudioClip ballStick{"ballStick"};

    // Goals.
    AudioClip goalP1Var1{"goalP1Var1"};
    // Shares the goals in which `isP1` is false with `goalP1Var1`, by a random pick.
    AudioClip goalP1Var2{"goalP1Var2"};
    // Returned when the ball went into player 1's goal, which is why `GetGoalSound(true)` gives
    // the clip named for player 2.
    AudioClip goalP2{"goalP2"};

    // Crowd.
    AudioClip batuka1Ambience{"batuka1Ambience"};
    // `GetRandomAmbience` lists all seven clips of this group by name, so a new crowd is not heard
    // through it until it joins that array.
    AudioClip batuka2Ambience{"batuka2Ambience"};
    AudioClip carixolaAmbience{"carixolaAmbience"};
    AudioClip crowd1Ambience{"crowd1Ambience"};
    AudioClip crowd2Ambience{"crowd2Ambience"};
    AudioClip pitosAmbience{"pitosAmbience"};
    AudioClip vuvuzelasAmbience{"vuvuzelasAmbience"};

    // Whistles and results.
    AudioClip startWhistle{"startWhistle"};
    AudioClip endWhistle{"endWhistle"};
    AudioClip victory{"victory"};
    AudioClip lose{"lose"};
    AudioClip happy{"happy"};
    AudioClip angry{"angry"};

    // Economy.
    AudioClip purchaseSound{"purchaseSound"};
    AudioClip failPurchase{"failPurchase"};
    AudioClip openChest{"openChest"};
    AudioClip bringCardFromChest{"bringCardFromChest"};
    AudioClip unlockPlayer{"unlockPlayer"};
    AudioClip upgradePlayer{"upgradePlayer"};
    AudioClip reachTargetProgression{"reachTargetProgression"};
    AudioClip replaceQuest{"replaceQuest"};
    AudioClip unlockStadium{"unlockStadium"};
    AudioClip spawnResources{"spawnResources"};
    AudioClip countResources{"countResources"};
    AudioClip switchTab{"switchTab"};

    // Power-ups.
    AudioClip powerUpActivateGoalWall{"powerUpActivateGoalWall"};
    AudioClip powerUpDeactivateGoalWall{"powerUpDeactivateGoalWall"};
    AudioClip powerUpActivateSuperShot{"powerUpActivateSuperShot"};
    AudioClip powerUpDoSuperShot{"powerUpDoSuperShot"};
    AudioClip powerUpGiantBall{"powerUpGiantBall"};
    AudioClip powerUpGiantPlayer{"powerUpGiantPlayer"};
    AudioClip powerUpSmallPlayer{"powerUpSmallPlayer"};

    // Nothing is stored about the last pick, so the same bounce can come twice running.
    AudioClip GetBallBound() const;
    /// `isP1` says that the ball went into player 1's goal.
    AudioClip GetGoalSound(bool isP1) const;
    AudioClip GetRandomAmbience() const;

protected:
    void Awake() override { KeepFirst(); }
};

}  // namespace kolbrix
