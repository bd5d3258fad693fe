#pragma once

#include <bitset>
#include <deque>

#include "engine/scene/Component.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {

/// Sees to it that a write to the preferences that fails is neither silent nor final. It tells the player, once a run
/// for each cause, that progress cannot be kept and why, and saves the settings and the profile again every few
/// seconds until a save goes through, so that what is in memory reaches the disk as soon as the cause is gone; and at
/// once when the app closes or leaves the foreground, since the next few seconds may never come. Part of the profile;
/// it lasts the run. Nothing else needs to call it, but for `Forget`.
class SaveKeeper : public Singleton<SaveKeeper> {
public:
    static constexpr float kRetrySeconds = 5;

    /// The store has been emptied on purpose: what could not be written then is not to be written back.
    void Forget() { settingsBehind_ = profileBehind_ = false; }

protected:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;

private:
    using WriteFailure = Preferences::WriteFailure;

    void OnWriteFailed(WriteFailure cause);
    void OnAppPause(bool pause);
    /// Saves the settings and the profile once, when a write has failed since they were last saved. The profile waits
    /// until it is ready, and stays behind until then.
    void SaveWhatIsBehind();
    bool IsBehind() const { return settingsBehind_ || profileBehind_; }
    /// Tries `SaveWhatIsBehind` every few seconds until one save goes through.
    Routine CatchUp();
    /// Shows the notices in turn, each when no other message and no match is on screen.
    Routine Tell();

    bool settingsBehind_ = false;
    bool profileBehind_ = false;
    bool isCatchingUp_ = false;
    bool isTelling_ = false;
    std::bitset<Preferences::kWriteFailures> told_;
    std::deque<WriteFailure> untold_;
};

}  // namespace kolbrix
