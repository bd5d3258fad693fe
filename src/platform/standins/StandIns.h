#pragma once

#include "platform/ServiceSettings.h"
#include "platform/league/InProcessClient.h"
#include "platform/league/StandInLeague.h"
#include "platform/standins/StandInAds.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInDevice.h"
#include "platform/standins/StandInNotifications.h"
#include "platform/standins/StandInSignOnTab.h"
#include "platform/standins/StandInStore.h"

namespace kolbrix {

/// Every local stand-in, as `Platform::Get().standIns`. It is for tests, the driver and the
/// stand-ins' own views; game code uses Platform's interfaces only.
struct StandIns {
    StandIns(const std::string& dataFolder, const ServiceSettings& settings, bool headless);

    /// Where, below the data folder, the stand-ins keep their state.
    static std::string StateFolder(const std::string& dataFolder) { return dataFolder + "/stand-ins"; }

    void Advance(float seconds);

    HouseAd houseAd;
    StandInMediation mediation{houseAd};
    StandInSecondNetwork secondNetwork{houseAd};
    StandInStore store;
    EventLog gameEvents;
    EventLog telemetry;
    StandInAppServices appServices;
    StandInAttribution attribution;
    StandInNotifications notifications;
    StandInLeague league;
    InProcessClient http;
    StandInSignOnTab signOnTab{league.fans, attribution};
    StandInHaptics haptics;
    DesktopLinkOpener links;
};

}  // namespace kolbrix
