#pragma once

#include "core/data/Structs.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// The track of three chests that the player's goals fill, closed after the third until midnight; part of the profile.
class GoalsChestManager : public Component {
public:
    bool isGoalsChestActive = false;
    /// Counted since the track opened, over all three chests.
    int goals = 0;
    Structs::GoalsChestState goalsChestState{};
    /// When a closed track opens again.
    DateTime nextGoalsRefresh;

    /// The goals that fill all three chests.
    static int TotalTargetGoals();
    // Of the chest that is being filled.
    int GetCurrentTargetGoals() const;
    int GetCurrentGoals() const;
    bool HasFillGoals() const;

    void AddGoals(bool isP1);
    /// Opens the track and saves.
    void RefreshGoalsChest();
    /// The same when it is closed and its time has come. Answers whether it did.
    bool RefreshIfDue();

protected:
    void OnEnable() override;
};

}  // namespace kolbrix
