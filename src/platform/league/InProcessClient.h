#pragma once

#include "engine/net/Http.h"
#include "platform/standins/Dispatcher.h"

namespace kolbrix {

/// The HTTP client of a game with no real servers: it hands each request to a function instead of
/// a socket. Time limits and the size cap hold as they do on the wire.
class InProcessClient final : public HttpClient {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    explicit InProcessClient(Server answering) : server(std::move(answering)) {}

    std::shared_ptr<const HttpCall> Send(HttpRequest request) override;
    void Poll(float elapsedSeconds) override { dispatcher_.Advance(elapsedSeconds); }

    /// Called when a request's answer falls due. A test may wrap it, to watch or to talk nonsense.
    Server server;
    /// Called as each request is sent. A test replaces it to refuse, stall or delay some of them.
    std::function<Conduct(const HttpRequest&)> conduct = [](const HttpRequest&) { return Conduct(); };

private:
    HttpResponse Serve(const HttpRequest& request, Conduct::Outcome outcome) const;

    Dispatcher dispatcher_;
};

}  // namespace kolbrix
