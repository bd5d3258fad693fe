/*
 * Gathers the game's events as static members, each with a Cast function that raises it, so that
 * senders and listeners need to know this class but not each other. The members are inline, so all
 * code that includes the header shares the same events. Listeners join an event directly, and the
 * Cast functions pass their arguments on unchanged. The class keeps no last value: a component
 * that needs the present state must read it for itself, as StoreSheet does when it is enabled.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace kolbrix {

/// The hub through which the game notifies itself. Never instantiated. A component joins with
/// `Listen(EventsManager::OnGoal, &Ball::ExplodeBall)`; a side is true for player 1, the user.
class EventsManager {
public:
    EventsManager() = delete;

    using ActionEvent = Event<>;
    using ActionEventBool = Event<bool>;
    using ActionEventBoolBool = Event<bool, bool>;
    using ActionEventBoolString = Event<bool, const std::string&>;
    using ActionEventInt = Event<int>;
    using ActionEventStringInt = Event<const std::string&, int>;
    using ActionEventColor = Event<Color>;
    using ActionEventString = Event<const std::string&>;
    using ActionEventIntInt = Event<int, int>;
    using ActionEventIntDoubleBool = Event<int, double, bool>;
    using ActionEventFloat = Event<float>;

    // Ticks.
    static inline ActionEvent OnUpdate;
    // The ticks carry no time step. Listeners that need one read it themselves, as DeviceManager
    // does with Time::Delta().
    static inline ActionEvent OnFixedUpdate;
    static inline ActionEvent OnLateUpdate;
    // SplashDirector's bar moves on this tick, and its last wait ends only when the bar is full,
    // so start-up cannot finish without it.
    static void CastUpdate() { OnUpdate.Cast(); }
    static void CastFixedUpdate() { OnFixedUpdate.Cast(); }
    static void CastLateUpdate() { OnLateUpdate.Cast(); }

    // Settings. The new values are in place before the cast.
    static inline ActionEvent OnChangeSound;
    // Like the sound event it carries no value, so listeners fetch the new setting from where it
    // is kept.
    static inline ActionEvent OnChangeLanguage;
    // Change the fields first, then cast. GameManager::ChangeSound saves and applies what they
    // hold at that moment, so an earlier cast would store the old setting.
    static void CastChangeSound() { OnChangeSound.Cast(); }
    static void CastChangeLanguage() { OnChangeLanguage.Cast(); }

    // The amount that a counter is to show; during a reward's flight that is less than the profile holds.
    static inline ActionEventInt OnChangeGold;
    static inline ActionEventInt OnChangeGems;
    static inline ActionEventInt OnChangeCups;
    static inline ActionEventInt OnChangeCommonTokens;
    static inline ActionEventInt OnChangeRareTokens;
    static inline ActionEventInt OnChangeEpicTokens;
    static inline ActionEventInt OnChangeLegendaryTokens;
    // Pass the total to display, not the difference. While gold rises from 100 to 150, a cast of
    // 120 means that the counter reads 120, not that 120 is added.
    static void CastChangeGold(int gold) { OnChangeGold.Cast(gold); }
    static void CastChangeGems(int gems) { OnChangeGems.Cast(gems); }
    static void CastChangeCups(int cups) { OnChangeCups.Cast(cups); }
    static void CastChangeCommonTokens(int commonTokens) { OnChangeCommonTokens.Cast(commonTokens); }
    static void CastChangeRareTokens(int rareTokens) { OnChangeRareTokens.Cast(rareTokens); }
    static void CastChangeEpicTokens(int epicTokens) { OnChangeEpicTokens.Cast(epicTokens); }
    static void CastChangeLegendaryTokens(int legendaryTokens) { OnChangeLegendaryTokens.Cast(legendaryTokens); }

    // Match input, from the user's buttons and from the rival alike.
    static inline ActionEventBoolBool OnMoveLeft;
    static inline ActionEventBoolBool OnMoveRight;
    // Shots and jumps have no press flag, so one cast stands for one action and no release
    // follows.
    static inline ActionEventBool OnLowShot;
    static inline ActionEventBool OnHighShot;
    static inline ActionEventBool OnJump;
    // Pressing and letting go are separate casts: for the user's button, (true, true) and then
    // (true, false).
    static void CastMoveLeft(bool isP1, bool press) { OnMoveLeft.Cast(isP1, press); }
    static void CastMoveRight(bool isP1, bool press) { OnMoveRight.Cast(isP1, press); }
    static void CastLowShot(bool isP1) { OnLowShot.Cast(isP1); }
    static void CastHighShot(bool isP1) { OnHighShot.Cast(isP1); }
    static void CastJump(bool isP1) { OnJump.Cast(isP1); }

    // Match flow. A goal's side is the one whose goal the ball entered.
    static inline ActionEvent OnStartMatch;
    static inline ActionEventBool OnGoal;
    static inline ActionEvent OnEndGame;
    static inline ActionEvent OnWinMatch;
    // Independent of OnWinMatch: casting one does not reach the listeners of the other.
    static inline ActionEvent OnWinMatchEvent;
    static inline ActionEvent OnLoseMatch;
    static inline ActionEvent OnTieMatch;
    // Carries an index but no side, unlike the shots and jumps above.
    static inline ActionEventInt OnUsePowerUp;
    static void CastStartMatch() { OnStartMatch.Cast(); }
    // CastGoal(true) means that the ball went into the user's own goal, so the point is the
    // rival's.
    static void CastGoal(bool isP1) { OnGoal.Cast(isP1); }
    static void CastEndGame() { OnEndGame.Cast(); }
    static void CastWinMatch() { OnWinMatch.Cast(); }
    static void CastWinMatchEvent() { OnWinMatchEvent.Cast(); }
    static void CastLoseMatch() { OnLoseMatch.Cast(); }
    static void CastTieMatch() { OnTieMatch.Cast(); }
    static void CastUsePowerUp(int index) { OnUsePowerUp.Cast(index); }

    // Collection and spending.
    static inline ActionEvent OnChangeSelectedPlayer;
    // Names the player concerned by id, whereas OnChangeSelectedPlayer carries nothing and leaves
    // listeners to look up the selection.
    static inline ActionEventInt OnRefreshPlayer;
    static inline ActionEvent OnOpenChest;
    // Carries the amount spent, while OnChangeGems carries what a counter should show.
    static inline ActionEventInt OnSpendGems;
    static inline ActionEventBoolString OnWatchAd;
    static void CastChangeSelectedPlayer() { OnChangeSelectedPlayer.Cast(); }
    static void CastRefreshPlayer(int id) { OnRefreshPlayer.Cast(id); }
    static void CastOpenChest() { OnOpenChest.Cast(); }
    static void CastSpendGems(int amount) { OnSpendGems.Cast(amount); }
    // The placement is handed on by reference, so a listener that keeps it beyond the call must
    // copy it.
    static void CastOnWatchAd(bool rewarded, const std::string& placement) { OnWatchAd.Cast(rewarded, placement); }

    // Reserved for social features: nothing casts these and nothing listens.
    static inline ActionEvent OnCanNotConnect;
    static inline ActionEvent OnFacebookNotConnected;
    static inline ActionEvent OnFacebookConnected;
    static inline ActionEvent OnChangeFriends;
    static inline ActionEvent OnChangeImageFB;
    static inline ActionEventStringInt OnChangeFriendStatus;
    static void CastCanNotConnect() { OnCanNotConnect.Cast(); }
    static void CastFacebookNotConnected() { OnFacebookNotConnected.Cast(); }
    static void CastFacebookConnected() { OnFacebookConnected.Cast(); }
    static void CastChangeFriends() { OnChangeFriends.Cast(); }
    static void CastChangeImageFB() { OnChangeImageFB.Cast(); }
    static void CastChangeFriendStatus(const std::string& val, int val2) { OnChangeFriendStatus.Cast(val, val2); }

    /// Empties the two settings events, and no other.
    static void ClearAllEvents() {
        // GameManager::LoadData calls this before it adds its own sound listener. A later call
        // would drop that listener, and changes to the sound settings would no longer be saved or
        // applied.
        OnChangeSound.Clear();
        OnChangeLanguage.Clear();
    }
};

}  // namespace kolbrix
