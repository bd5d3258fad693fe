#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The league's usage telemetry: screen views and interactions, built from PersistentDataObject.
/// It lasts the whole run and drops every event while `WebrequestManager::QXBOKAnalytics` is false.
/// Screens reach it, and its app-services twin, through Report.h.
class AnalyticsTelemetryManager : public Singleton<AnalyticsTelemetryManager> {
public:
    void ScreenView();

    /// These four send the same event.
    void PrivacyPolicyEvent() { Interaction(); }
    void FavouriteTeamEvent() { Interaction(); }
    void DownloadAppEvent() { Interaction(); }
    void ShopSection() { Interaction(); }

    void RegistrationEvent();
    void EndRegistrationEvent();

private:
    void Awake() override { ClaimInstance(); }
    static void Interaction();
};

}  // namespace kolbrix
