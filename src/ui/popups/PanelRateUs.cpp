/*
 * Leads the player through the dialogue as a state machine whose state is the profile's
 * `rateUsState`. Each answer moves the state on, and `ShowRateUs` then hides the step that is up
 * and shows the one the state calls for. Because the state is in the profile, a dialogue that was
 * broken off resumes at the same step.
 */
#include "ui/popups/PanelRateUs.h"

#include "core/profile/PlayerManager.h"
#include "engine/ui/InputField.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/rewards/Rewards.h"

namespace kolbrix {
namespace {

using State = Structs::RateUsStates;

constexpr float kQuestionDelay = 0.2F;
/// Long enough for the step before to shrink away.
constexpr float kNextStepDelay = 0.3F;

void SaveState(State state) {
    Profile().rateUsState = ToInt(state);
    Profile().Save();
}

void ReportRating(std::string_view choice) {
    SetAnalytics(STRING_PARAMS::rate_state, choice);
    AnalyticsManager::instance->RateUs();
}

}  // namespace

void PanelRateUs::ShowRateUs() {
    for (const Handle<PanelTransitions>& step : {panelQuestion, panelReward, panelLikeGame, panelDislikeGame}) {
        if (step->IsActive()) step->Hide();
    }
    const bool likes = Profile().playerLikeGame();
    switch (static_cast<State>(Profile().rateUsState)) {
        case State::NotShown: panelQuestion->Show(kQuestionDelay); break;
        case State::LikeGameShown:
            panelReward->Show(kNextStepDelay);
            rewardPanelTitle->SetKey(likes ? "RateUs_Answer_Yes" : "RateUs_Answer_No");
            break;
        case State::RewardShown:
        // A player who chose "later" comes back straight to this last step, rating or feedback by
        // their earlier answer, without a second reward.
        case State::RateUsLater: (likes ? panelLikeGame : panelDislikeGame)->Show(kNextStepDelay); break;
        // Leaves before the root is shown, so a finished dialogue does not put up a bare shade.
        default: return;
    }
    // Between steps the root is already active, and showing it again would restart its transition.
    if (!IsActive()) Show(0);
}

void PanelRateUs::Answer(bool likes) {
    Profile().SetPlayerLikeGame(likes);
    SaveState(State::LikeGameShown);
    ShowRateUs();
}

void PanelRateUs::OnClickClaimReward() {
    // Pays once: the state moves on before the credit, so a second tap while the step is closing
    // stops here.
    if (Profile().rateUsState != ToInt(State::LikeGameShown)) return;
    Profile().rateUsState = ToInt(State::RewardShown);
    CreditCurrency(Currency::Gems, rewardAmount, GetNode().WorldPosition());
    ShowRateUs();
}

void PanelRateUs::OnClickLater() {
    SaveState(State::RateUsLater);
    ReportRating("LATER");
    Hide();
}

void PanelRateUs::OnClickRateUs() {
    SaveState(State::RateUsCompleted);
    ReportRating("RATE");
    OpenLink("market://details?id=" + Platform::Get().settings.storeId);
    Hide();
}

void PanelRateUs::OnClickSendFeedback() {
    SaveState(State::RateUsCompleted);
    // The text is set first, so that it is in place when `Feedback` reports.
    SetAnalytics(STRING_PARAMS::feedback_text, feedbackText->GetText());
    AnalyticsManager::instance->Feedback();
    ShowToast("RateUs_Toast");
    Hide();
}

void PanelRateUs::OnClickCloseFeedback() {
    SaveState(State::RateUsCompleted);
    Hide();
}

}  // namespace kolbrix
