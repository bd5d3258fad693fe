/*
 * Enabling the panel reports the screen view and puts in the league's consent title; accepting
 * hides the panel and then reports the acceptance to analytics.
 */
#include "ui/account/PanelLegalConditions.h"

#include "services/analytics/Report.h"
#include "ui/account/ConsentRow.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {

Node& PanelLegalConditions::Parent() {
    return MenuRoot();
}

void PanelLegalConditions::OnEnable() {
    ReportScreenView(SCREENS::PoliticaPrivacidad);
    ConsentRow::ShowLeagueTitle(*consentText);
}

void PanelLegalConditions::OnClickAccept() {
    Hide();
    ReportPrivacyPolicyAccepted();
}

}  // namespace kolbrix
