/*
 * Builds the Platform from the engine's options and passes each frame's time on to the services.
 * Without a services file the settings keep their defaults and `http` is the client inside
 * StandIns; a file makes it a CurlClient, while the other services still come from StandIns.
 */
#include "platform/Platform.h"

#include "engine/Engine.h"
#include "engine/net/CurlClient.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {
namespace {

const EngineOptions& Options() {
    return Engine::Get().options;
}

std::unique_ptr<HttpClient> RealClientFor(const ServiceSettings& settings) {
    if (!settings.usesRealServers) return nullptr;
    return std::make_unique<CurlClient>(settings.caFile, Engine::Get().realRequests);
}

}  // namespace

// Members are initialised in the order the header declares them: settings, then the two owners,
// then the references into what those own. Moving a declaration could bind a reference through an
// owner that is not yet built.
Platform::Platform()
    : settings(Options().servicesFile.empty() ? ServiceSettings() : ServiceSettings::Load(Options().servicesFile)),
      device(DeviceFacts::Gather(StandIns::StateFolder(Options().dataFolder), Options().locale)),
      ownedStandIns_(std::make_unique<StandIns>(Options().dataFolder, settings, Options().headless)),
      realHttp_(RealClientFor(settings)),
      standIns(*ownedStandIns_),
      http(realHttp_ ? *realHttp_ : standIns.http),
      mediation(standIns.mediation),
      secondNetwork(standIns.secondNetwork),
      store(standIns.store),
      gameEvents(standIns.gameEvents),
      telemetry(standIns.telemetry),
      appServices(standIns.appServices),
      attribution(standIns.attribution),
      notifications(standIns.notifications),
      signOnTab(standIns.signOnTab),
      haptics(standIns.haptics),
      links(standIns.links) {
    // FanAccountServer opens uploads with the phrase it drew itself, so the game must use the same
    // one.
    if (!settings.usesRealServers) settings.savePassPhrase = standIns.league.fans.PassPhrase();
    Engine::Get().input.Add(this, &Platform::Poll);
}

// Defined here, where StandIns and HttpClient are complete types, as unique_ptr needs to delete
// them.
Platform::~Platform() = default;

Platform& Platform::Get() {
    return Service<Platform>();
}

void Platform::Poll() {
    http.Poll(Time::RealDelta());
    standIns.Advance(Time::RealDelta());
}

void HapticPulse(HapticTypes type) {
    Platform::Get().haptics.Pulse(type);
}

void OpenLink(const std::string& link) {
    Platform::Get().links.Open(link);
}

}  // namespace kolbrix
