#include "core/profile/SaveKeeper.h"

#include "core/GameManager.h"
#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "match/GameDirector.h"
#include "ui/panels/PanelCustomMessage.h"
#include "ui/popups/PopUpManager.h"

namespace kolbrix {
namespace {

const char* TextKeyOf(Preferences::WriteFailure cause) {
    switch (cause) {
        case Preferences::WriteFailure::Full: return "SaveFailedFullText";
        case Preferences::WriteFailure::NotWritable: return "SaveFailedNotWritableText";
        case Preferences::WriteFailure::Damaged: return "SaveFailedDamagedText";
        case Preferences::WriteFailure::Other: break;
    }
    return "SaveFailedOtherText";
}

// A box over play would take the player's fingers off the pitch; the result screen is free. Over home it waits for
// the pop-up that is up, as the home screen's own boxes do, so that two never lie one over the other.
bool IsFreeToTell() {
    const auto& match = GameDirector::instance;
    const bool inPlay = match && match->player1 && match->gameState != Structs::GAME_STATE::FINISH;
    return !inPlay && !PanelCustomMessage::IsShowing() && !PopUpManager::IsAPopUpUp();
}

}  // namespace

void SaveKeeper::OnEnable() {
    Listen(Preferences::Get().onWriteFailed, &SaveKeeper::OnWriteFailed);
    Listen(Engine::Get().appPause, &SaveKeeper::OnAppPause);
    Listen(Engine::Get().appQuit, &SaveKeeper::SaveWhatIsBehind);
}

void SaveKeeper::OnWriteFailed(WriteFailure cause) {
    settingsBehind_ = profileBehind_ = true;
    const auto index = static_cast<std::size_t>(cause);
    if (!told_[index]) {
        told_.set(index);
        untold_.push_back(cause);
        if (!isTelling_) StartRoutine(Tell());
    }
    if (!isCatchingUp_) StartRoutine(CatchUp());
}

void SaveKeeper::OnAppPause(bool pause) {
    // A player who leaves often never comes back, and the system may end a program in the background unasked.
    if (pause) SaveWhatIsBehind();
}

void SaveKeeper::SaveWhatIsBehind() {
    // The settings are stored only when they change, so the one that failed is in memory alone, whether or not the
    // profile has been loaded yet.
    if (settingsBehind_ && GameManager::instance) {
        settingsBehind_ = false;
        GameManager::instance->SaveSettings();
    }
    const auto& profile = PlayerManager::instance;
    if (!profileBehind_ || !profile || !profile->IsReady()) return;
    profileBehind_ = false;
    // A profile that may not be saved yet has nothing in memory to lose, and a failed save casts again.
    if (!profile->dataManager->CanSave()) return;
    if (profile->dataManager->SaveData()) Log("The profile is saved again");
}

Routine SaveKeeper::CatchUp() {
    isCatchingUp_ = true;
    while (IsBehind()) {
        // Real time, so that a paused game still catches up.
        co_await RealSeconds(kRetrySeconds);
        SaveWhatIsBehind();
    }
    isCatchingUp_ = false;
}

Routine SaveKeeper::Tell() {
    isTelling_ = true;
    while (!untold_.empty()) {
        // At least once: whatever failed may be about to show its own message, which would replace this one.
        co_await EndOfFrame();
        while (!IsFreeToTell()) co_await NextFrame();
        const WriteFailure cause = untold_.front();
        untold_.pop_front();
        PanelCustomMessage::ShowMsg(Tr(TextKeyOf(cause)), Tr("SaveFailedTitle"), Tr("Button_Accept"));
    }
    isTelling_ = false;
}

}  // namespace kolbrix
