#pragma once

#include "engine/net/Url.h"
#include "platform/standins/StateFile.h"

namespace kolbrix {

/// Stands in for the fan-account server. It knows one fan, with a saved game and consents, and the
/// device on which that fan is signed in.
class FanAccountServer {
public:
    /// Where the service lives on its host.
    static constexpr std::string_view kBasePath = "/fan";

    /// `consentIds` are the consents it asks about, in the order in which it lists them.
    FanAccountServer(const std::string& folder, std::vector<std::string> consentIds);

    HttpResponse Handle(const HttpRequest& request, const url::Parts& address);

    /// What the sign-on page does once the fan has signed in: issues tokens that are good for one
    /// login, and returns the app-open data of the link that carries them back to the game.
    std::string SignIn();

    /// Drawn when the server first runs in its folder.
    const std::string& PassPhrase() const { return passPhrase_; }
    /// The fan's saved game as JSON text; empty when there is none.
    const std::string& SavedGame() const { return savedGame_; }

    /// The version verdict: "0" current, "1" must update, anything else may update.
    std::string verdict = "0";

private:
    HttpResponse Get(const std::string& operation, const std::string& baseUrl) const;
    HttpResponse Post(const std::string& operation, const HttpRequest& request);
    HttpResponse SignOn(const NamedTexts& form);
    HttpResponse Login(const std::string& device) const;
    HttpResponse StoreGame(const std::string& upload);
    HttpResponse ListConsents() const;
    /// Writes the state down and acknowledges the request, or fails it.
    HttpResponse Commit() const;

    StateFile file_;
    std::vector<std::string> consentIds_;
    std::string passPhrase_;
    std::string fanId_;
    std::string linkedDevice_;
    std::string savedGame_;
    std::string consented_;  ///< Ids joined by commas.
    std::string session_;
    std::string accessToken_;
    std::string refreshToken_;
};

}  // namespace kolbrix
