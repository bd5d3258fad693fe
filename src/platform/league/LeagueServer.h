#pragma once

#include "engine/net/Url.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {

/// Stands in for the league backend: the access token, guests and the privacy policy. An install
/// has one guest, so that is all it remembers.
class LeagueServer {
public:
    explicit LeagueServer(const std::string& folder);

    HttpResponse Handle(const HttpRequest& request, const url::Parts& address);

    /// The current policy. Raising it makes a guest who accepted an earlier one accept again.
    int policyMajor = 1;
    int policyMinor = 0;

private:
    HttpResponse Get(const url::Parts& address) const;
    HttpResponse Post(const HttpRequest& request, const url::Parts& address);
    HttpResponse RegisterGuest(const JsonView& body);
    HttpResponse PolicyState() const;
    HttpResponse PolicyText(const std::string& clientId) const;

    StateFile file_;
    std::string accessToken_;
    std::string guestId_;
    std::string acceptedVersion_;  ///< "major.minor"; empty until the guest has accepted any.
    std::string acceptanceDate_;
};

}  // namespace kolbrix
