/*
 * Closes an open tab, signs in at the fan server and passes the resulting deep link to
 * attribution.
 */
#include "platform/standins/StandInSignOnTab.h"

#include "platform/league/FanAccountServer.h"
#include "platform/standins/StandInAnalytics.h"

namespace kolbrix {

void StandInSignOnTab::SignIn() {
    if (!IsOpen()) return;
    Dismiss();
    attribution_.ReceiveLink(server_.SignIn());
}

}  // namespace kolbrix
