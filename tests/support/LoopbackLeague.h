#pragma once

#include <functional>
#include <mutex>

#include "driver/TemporaryFolder.h"
#include "platform/league/StandInLeague.h"

namespace kolbrix {

/// The stand-in league served over TLS on loopback, under a certificate made for the occasion. A game
/// launched with `ServicesFile()` reaches it through the real client. Change `league` and `intercept`
/// only while no request is under way.
class LoopbackLeague {
public:
    /// `certifiedAddress` is what the certificate is good for; anything but the default makes it wrong.
    explicit LoopbackLeague(const std::string& certifiedAddress = "127.0.0.1");
    ~LoopbackLeague();

    /// "https://127.0.0.1:port".
    std::string Origin() const { return "https://" + host_; }
    std::string ServicesFile() const { return folder_.Path() + "/services.json"; }
    std::string CaFile() const { return folder_.Path() + "/authority.pem"; }

    /// Everything that has arrived since the last call, oldest first.
    std::vector<HttpRequest> TakeRequests();

private:
    struct Listener;

    HttpResponse Serve(const HttpRequest& request);

    TemporaryFolder folder_;
    std::string host_;
    std::mutex mutex_;
    std::vector<HttpRequest> requests_;
    std::unique_ptr<Listener> listener_;

public:
    StandInLeague league;
    /// Answers in the league's place when it returns something. An answer with a `transportError` is cut off half way.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
};

}  // namespace kolbrix
