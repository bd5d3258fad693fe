#pragma once

#include "platform/league/FanAccountServer.h"
#include "platform/league/LeagueServer.h"

namespace kolbrix {

/// Both stand-in servers behind one door, whatever host a request names. The game calls it
/// in-process; tests also serve it over TLS. It does no locking of its own.
struct StandInLeague {
    /// Keeps its state in `folder`.
    StandInLeague(const std::string& folder, std::vector<std::string> consentIds);

    HttpResponse Handle(const HttpRequest& request);

    LeagueServer backend;
    FanAccountServer fans;
};

}  // namespace kolbrix
