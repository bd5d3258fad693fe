#pragma once

#include <bitset>
#include <deque>

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {

/// Sees to it that a write to the preferences that fails is neither silent nor final. It tells the player, once a run
/// for each cause, that progress cannot be kept and why, and saves the settings and the profile again every few
/// seconds until a save goes through, so that what is in memory reaches the disk as soon as the cause is gone. Part of
/// the profile; it lasts the run. Nothing else needs to call it.
class SaveKeeper : public Component {
public:
    static constexpr float kRetrySeconds = 5;

protected:
    void OnEnable() override;

private:
    using WriteFailure = Preferences::WriteFailure;

    void OnWriteFailed(WriteFailure cause);
    /// Saves the settings and the profile until one save goes through.
    Routine CatchUp();
    /// Shows the notices in turn, each when no other message and no match is on screen.
    Routine Tell();

    bool isBehind_ = false;
    bool isCatchingUp_ = false;
    bool isTelling_ = false;
    std::bitset<Preferences::kWriteFailures> told_;
    std::deque<WriteFailure> untold_;
};

}  // namespace kolbrix
