#pragma once

#include "core/data/Structs.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Countdown;
class Image;
class Text;

/// The track of three chests that the player's goals fill, closed after the third until midnight; part of the profile.
class GoalsChestManager : public Component {
public:
    static constexpr int kChestCount = 3;

    bool isGoalsChestActive = false;
    /// Counted since the track opened, over all three chests.
    int goals = 0;
    Structs::GoalsChestState goalsChestState{};
    /// When a closed track opens again.
    DateTime nextGoalsRefresh;

    /// Since the game started; not saved.
    bool firstGoalsChestOpened = false;
    /// The track has opened again.
    Event<> reopened;

    // Of the first, second or third chest, counted from 0.
    static Structs::ChestType ChestKind(int chest);
    static int TargetGoals(int chest);
    /// The goals that fill all three chests.
    static int TotalTargetGoals();
    // Of the chest that is being filled.
    int GetCurrentTargetGoals() const;
    int GetCurrentGoals() const;
    bool HasFillGoals() const;

    void AddGoals(bool isP1);
    /// Opens the chest that is being filled, full or not, and goes on to the next.
    void OpenChest();
    /// Opens the track and saves.
    void RefreshGoalsChest();
    /// The same when it is closed and its time has come. Answers whether it did.
    bool RefreshIfDue();
    /// Shows the wait of a closed track, and opens it when the wait is over. `countdown` goes with the label.
    void UpdateTimeText(Text& timeLeftText, Image& timerImage, Countdown& countdown);

protected:
    void OnEnable() override;
};

}  // namespace kolbrix
