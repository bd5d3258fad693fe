/*
 * Builds the local services around one data folder and moves the timed ones on from a single
 * Advance. Members hold references or pointers to one another, such as `http` to `league`, so a
 * StandIns must stay where it was built.
 */
#include "platform/standins/StandIns.h"

namespace kolbrix {

StandIns::StandIns(const std::string& dataFolder, const ServiceSettings& settings, bool headless)
    : store(StateFolder(dataFolder)),
      gameEvents(dataFolder + "/analytics/game.jsonl"),
      telemetry(dataFolder + "/analytics/telemetry.jsonl"),
      appServices(dataFolder + "/analytics/app-services.jsonl"),
      attribution(dataFolder + "/analytics/attribution.jsonl"),
      notifications(StateFolder(dataFolder), DateTime::Now()),
      league(StateFolder(dataFolder), {settings.consentIds.begin(), settings.consentIds.end()}),
      http(std::bind_front(&StandInLeague::Handle, &league)),
      links(/*onlyRecord=*/headless) {}

// houseAd comes after both networks, so an ad that mediation starts here reports Shown within the
// same call.
void StandIns::Advance(float seconds) {
    mediation.Advance(seconds);
    secondNetwork.Advance(seconds);
    houseAd.Advance(seconds);
    store.Advance(seconds);
    appServices.Advance(seconds);
    attribution.Advance(seconds);
    notifications.DeliverDue(DateTime::Now());
}

}  // namespace kolbrix
