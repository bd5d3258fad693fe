/*
 * Hangs the account, web request, analytics, ads, purchase and notification components on a single
 * child node of the application, so that they share one node and its lifetime.
 */
#include "services/ServiceManagers.h"

#include "services/account/AttributionCallbacks.h"
#include "services/account/DeepLinkManager.h"
#include "services/account/Services.h"
#include "services/account/WebViewFlow.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsAppServicesManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsTelemetryManager.h"
#include "services/analytics/AppServicesManager.h"
#include "services/analytics/PersistentDataObject.h"
#include "services/backend/WebrequestManager.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "services/purchases/PurchaseManager.h"

namespace kolbrix {

void AddServiceManagers(Node& application) {
    // The callback adds the components in the order written, with Services ahead of the managers
    // that report, advertise or sell.
    application.Instantiate("OutsideServices", [](Node& node) {
        node.Add<Services>();
        node.Add<AttributionCallbacks>();
        node.Add<DeepLinkManager>();
        node.Add<WebViewFlow>();
        node.Add<WebrequestManager>();
        node.Add<PersistentDataObject>();
        node.Add<AnalyticsManager>();
        node.Add<AnalyticsTelemetryManager>();
        node.Add<AnalyticsAppServicesManager>();
        node.Add<AppServicesManager>();
        node.Add<AdsController>();
        node.Add<AdsBridge>();
        node.Add<PurchaseManager>();
        // This one gets an explicit Build call as soon as it is added; the others are only added.
        node.Add<MobileNotificationsManager>().Build();
    });
}

}  // namespace kolbrix
