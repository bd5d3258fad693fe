#pragma once

#include "engine/net/Url.h"
#include "engine/text/Localization.h"
#include "services/ServicesTest.h"
#include "support/LoopbackLeague.h"

namespace kolbrix {

/// The managers talking to the stand-in league over TLS, through the real client.
class LeagueTest : public ServicesTest {
protected:
    LeagueTest() {
        servicesFile = server.ServicesFile();
        Restart();
    }

    /// Has the server answer every request whose address holds `part` with `answer`.
    void Answer(const std::string& part, const HttpResponse& answer) {
        server.intercept = [part, answer](const HttpRequest& request) {
            return request.url.find(part) == std::string::npos ? std::nullopt : std::optional(answer);
        };
    }

    /// "METHOD /path?query body" for each request, with the ids that differ from run to run as {device} and {client}.
    Texts Lines(const std::vector<HttpRequest>& requests) const {
        Texts lines;
        for (const HttpRequest& request : requests) {
            std::string line = request.method == HttpRequest::Method::Get ? "GET " : "POST ";
            line += request.url.substr(server.Origin().size()) + (request.body.empty() ? "" : " " + request.body);
            line = ReplaceAll(line, Platform::Get().device.uniqueIdentifier, "{device}");
            lines.push_back(ReplaceAll(line, Platform::Get().settings.clientId, "{client}"));
        }
        return lines;
    }

    LoopbackLeague server;
};

}  // namespace kolbrix
