/*
 * Runs the privacy screen after it is built. Enabling it starts listening for updates, puts in the
 * league's consent title and clears the waiting flag; each update then matches the play button to
 * the terms checkbox. Play hides the panel and raises the flag again. A policy that has arrived is
 * only logged as plain text here.
 */
#include "ui/account/PanelPrivacyPolicy.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/util/VossbergUtils.h"
#include "engine/text/Localization.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "services/backend/WebrequestManager.h"
#include "ui/account/ConsentRow.h"
#include "ui/kit/PushButton.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

std::string LegalPage() {
    return Platform::Get().settings.leagueWebUrl + "/informacion-legal/legal-kolbrix";
}

/// A tag ends on the line on which it began. In one pass: the text is a server's, and std::regex recurses.
std::string WithoutTags(std::string_view html) {
    std::string text;
    std::size_t tagStart = std::string::npos;
    for (const char letter : html) {
        if (letter == '>' && tagStart != std::string::npos) {
            // Cuts the text back to where the tag began: for "a<i>b" the mark is 1, "a<i" shrinks
            // to "a", and the result is "ab". The exchange clears the mark for the next tag.
            text.resize(std::exchange(tagStart, std::string::npos));
            continue;
        }
        // A further '<' inside an open tag doesn't move the mark, so the cut reaches back to the
        // first one.
        if (letter == '<' && tagStart == std::string::npos) tagStart = text.size();
        // Drops the mark, so a lone '<', as in "2 < 3", stays in the text when its line ends.
        if (letter == '\n') tagStart = std::string::npos;
        text += letter;
    }
    return text;
}

}  // namespace

Node& PanelPrivacyPolicy::Parent() {
    return MenuRoot();
}

void PanelPrivacyPolicy::OnEnable() {
    Listen(EventsManager::OnUpdate, &PanelPrivacyPolicy::OnUpdate);
    ConsentRow::ShowLeagueTitle(*consentText);
    WebrequestManager::instance->waitingAcceptPrivacyPolicyResponse = false;
    const std::string& body = WebrequestManager::instance->privacyPolicyData.PolicyBody;
    if (!body.empty()) VossbergUtils::Log("POLICY BODY: " + PlainPolicy(body));
}

std::string PanelPrivacyPolicy::PlainPolicy(std::string html) {
    // The strong tags become square brackets first, because WithoutTags would remove them; the
    // brackets are turned into angle ones afterwards.
    std::string text = WithoutTags(ReplaceAll(ReplaceAll(std::move(html), "<strong>", "[b]"), "</strong>", "[/b]"));
    std::ranges::replace(text, '[', '<');
    std::ranges::replace(text, ']', '>');
    return text;
}

void PanelPrivacyPolicy::OnUpdate() {
    // This runs on every update, so the button is touched only when its state differs from the
    // checkbox.
    if (playButton->interactable != termsCheck->IsOn()) playButton->SetAvailable(termsCheck->IsOn());
}

void PanelPrivacyPolicy::OnClickPrivacy() {
    OpenLink(LegalPage() + "/politicas-privacidad");
}

void PanelPrivacyPolicy::OnClickTerms() {
    OpenLink(LegalPage());
}

void PanelPrivacyPolicy::OnClickPlay() {
    Hide();
    WebrequestManager::instance->waitingAcceptPrivacyPolicyResponse = true;
}

}  // namespace kolbrix
