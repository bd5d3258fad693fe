// Registering the guest with the league, and keeping their acceptance of its privacy policy current.
#include "app/startup/SplashDirector.h"
#include "core/GameManager.h"
#include "engine/text/Localization.h"
#include "services/analytics/Report.h"
#include "services/backend/WebrequestManager.h"
#include "ui/panels/PanelCustomMessage.h"

namespace kolbrix {
namespace {

// The bar, in per cent.
constexpr float kGuestRegistered = 45;
constexpr float kPolicyStateKnown = 50;
constexpr float kPolicyVersionKnown = 60;
constexpr float kPolicyFetched = 65;
constexpr float kPolicyAccepted = 75;
// BeginLoading sets 60 after this, so a bar that is already further along stands until the scene
// load overtakes it.
constexpr float kGuestLinked = 80;

void ShowPrivacyNoticeOnce() {
    // GameManager reads this flag from the preferences at start-up. The call below writes the same
    // preference, so later launches skip the notice.
    if (GameManager::instance->hasShowChangeNameCorvanaPopUp) return;
    PanelCustomMessage::ShowMsg(Tr("NewPrivacyText"), Tr("NewPrivacyTitle"), Tr("Button_Accept"));
    GameManager::UpdateChangeNameShown();
}

}  // namespace

Routine SplashDirector::NewUserProcess() {
    WebrequestManager& backend = *WebrequestManager::instance;
    backend.RegisterNewGuest();
    co_await backend.AnswerTo(backend.registerGuestResponse);
    finalProgress = kGuestRegistered;
    // Without a successful registration the policy steps are skipped, and control returns to
    // ConsultBackend.
    if (!backend.QXBOK) co_return;

    backend.GetPrivacyPolicy();
    co_await backend.AnswerTo(backend.getPrivacyPolicyResponse);
    finalProgress = kPolicyStateKnown;
    // Only an empty answer, meaning that nothing was accepted yet, leads a new guest through the
    // acceptance.
    if (backend.QXBOK && backend.policyResult.empty()) co_await PrivacyPolicyProcess();
}

// There are three outcomes: the current version was accepted and nothing more is needed, an older
// one was accepted and the notice precedes a new acceptance, or none was and the acceptance runs
// without the notice.
Routine SplashDirector::ExistantUserProcess() {
    WebrequestManager& backend = *WebrequestManager::instance;
    backend.GetPrivacyPolicy();
    co_await backend.AnswerTo(backend.getPrivacyPolicyResponse);
    finalProgress = kPolicyStateKnown;
    if (!backend.QXBOK) co_return;

    // An empty answer means that no policy was ever accepted, so there is no change to tell of.
    if (!backend.policyResult.empty()) {
        if (backend.privacyPolicyResponseModel.IsActualVersion) {
            // Started without being awaited, so loading does not wait for the telemetry.
            StartRoutine(backend.SendTelemetry());
            co_return;
        }
        ShowPrivacyNoticeOnce();
    }
    co_await PrivacyPolicyProcess();
}

// Runs its requests strictly in turn, version, text, acceptance and link, and gives up at the
// first that leaves QXBOK false.
Routine SplashDirector::PrivacyPolicyProcess() {
    WebrequestManager& backend = *WebrequestManager::instance;
    backend.FetchPrivacyPolicyVersion();
    co_await backend.AnswerTo(backend.fetchPrivacyPolicyVersionResponse);
    finalProgress = kPolicyVersionKnown;
    if (!backend.QXBOK) co_return;

    backend.FetchPrivacyPolicy();
    co_await backend.AnswerTo(backend.fetchPrivacyPolicyResponse);
    finalProgress = kPolicyFetched;
    if (!backend.QXBOK) co_return;

    ReportFunnelStep(FTUE_STEP_NAME::PrivacyPolicy);
    backend.AcceptLegalConditions();
    co_await backend.AnswerTo(backend.acceptLegalConditionsResponse);
    finalProgress = kPolicyAccepted;
    if (!backend.QXBOK) co_return;

    // The link has an answer of its own, awaited only once the acceptance has succeeded.
    co_await backend.AnswerTo(backend.linkGuestUserToAppResponse);
    finalProgress = kGuestLinked;
}

}  // namespace kolbrix
