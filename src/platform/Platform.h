#pragma once

#include <memory>

#include "engine/base/Object.h"
#include "platform/DeviceFacts.h"
#include "platform/Haptics.h"
#include "platform/ServiceSettings.h"

namespace kolbrix {

class AdMediation;
class AppServices;
class Attribution;
class EventSink;
class HttpClient;
class LinkOpener;
class NotificationCenter;
class SecondAdNetwork;
class SignOnTab;
class Store;
struct StandIns;

/// The game's one door to the outside world. The engine owns it, and it delivers the services'
/// answers at the start of each frame. A callback handed to a service may outlive its caller: wrap
/// it in `Guard`. A port to another platform binds the references below to real services.
class Platform final : public Object {
public:
    /// Throws FatalError when the engine's `servicesFile` is unusable.
    Platform();
    ~Platform() override;

    static Platform& Get();

    ServiceSettings settings;
    DeviceFacts device;

private:
    void Poll();

    std::unique_ptr<StandIns> ownedStandIns_;
    std::unique_ptr<HttpClient> realHttp_;

public:
    StandIns& standIns;

    HttpClient& http;
    AdMediation& mediation;
    SecondAdNetwork& secondNetwork;
    Store& store;
    EventSink& gameEvents;
    EventSink& telemetry;
    AppServices& appServices;
    Attribution& attribution;
    NotificationCenter& notifications;
    SignOnTab& signOnTab;
    Haptics& haptics;
    LinkOpener& links;
};

/// Short for the two services that screens use directly.
void HapticPulse(HapticTypes type);
void OpenLink(const std::string& link);

}  // namespace kolbrix
