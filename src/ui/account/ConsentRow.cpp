/*
 * Builds the consent checkbox with our own wording, which ShowLeagueTitle replaces with the title
 * of the first consent held by the request manager. When that list is empty, the text is left as
 * it was.
 */
#include "ui/account/ConsentRow.h"

#include "services/backend/WebrequestManager.h"
#include "ui/kit/Controls.h"

namespace kolbrix {

ConsentRow ConsentRow::Build(Node& parent, const Box& box) {
    Toggle& check = kit::CheckBox(parent, "infoCheck", box, "Legal_InfoConsent", kit::Body(32).Loose());
    Text& words = *check.GetNode().GetInChildren<Text>();
    words.GetNode().name = "consentText";
    return {check, words};
}

void ConsentRow::ShowLeagueTitle(Text& consentText) {
    const auto& consents = WebrequestManager::instance->globalConsents;
    if (!consents.empty()) consentText.SetText(consents.front().Title);
}

}  // namespace kolbrix
