/*
 * Parses the address once, sends paths that start with FanAccountServer::kBasePath to `fans` and
 * the rest to `backend`, and answers kBadRequest when the address does not parse.
 */
#include "platform/league/StandInLeague.h"

#include "platform/league/Answers.h"

namespace kolbrix {

StandInLeague::StandInLeague(const std::string& folder, std::vector<std::string> consentIds)
    : backend(folder), fans(folder, std::move(consentIds)) {}

HttpResponse StandInLeague::Handle(const HttpRequest& request) {
    const auto address = url::Parse(request.url);
    if (!address) return Refusal(HttpResponse::kBadRequest, "Malformed address");
    if (address->path.starts_with(FanAccountServer::kBasePath)) return fans.Handle(request, *address);
    return backend.Handle(request, *address);
}

}  // namespace kolbrix
