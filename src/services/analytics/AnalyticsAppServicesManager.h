#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The app-services sink: "view" and "interaction" events, built from PersistentDataObject. It
/// lasts the whole run and drops every event until both `WebrequestManager::QXBOKAnalytics` and
/// `AppServicesManager::IsInited` hold. Screens reach it through Report.h.
class AnalyticsAppServicesManager : public Singleton<AnalyticsAppServicesManager> {
public:
    void ScreenView();

    /// These four send the same event.
    void PrivacyPolicyEvent() { Interaction(); }
    void FavouriteTeamEvent() { Interaction(); }
    void DownloadAppEvent() { Interaction(); }
    void ShopSection() { Interaction(); }

private:
    void Awake() override { ClaimInstance(); }
    static void Interaction();
};

}  // namespace kolbrix
