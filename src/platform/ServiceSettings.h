#pragma once

#include <array>
#include <string>

namespace kolbrix {

/// Every value that belongs to an outside party. The fields are named after the keys of the
/// `--services` file; docs/services.md lists them.
struct ServiceSettings {
    /// Reads a `--services` file. Throws FatalError, saying what is wrong, when it is unusable.
    static ServiceSettings Load(const std::string& path);

    /// False when the game runs on the stand-in servers and contacts nobody.
    bool usesRealServers = false;

    std::string leagueApiHost = "api.league.example.com";
    std::string leagueStorageHost = "storage.league.example.com";
    std::string fanAccountUrl = "https://fans.league.example.com/fan";
    std::string savePassPhrase;  ///< Shared with the fan-account server. Never log it.
    std::string caFile;          ///< Empty: trust the system's authorities.

    std::string clientId = "6b0f3c1e-52a7-4d19-9e84-0c7d2a5b1f63";
    std::array<std::string, 4> consentIds = {"league-news", "partner-offers", "profiling", "club-sharing"};
    std::string attributionKey = "kolbrix-attribution";

    std::string storeId = "com.example.kolbrix";
    std::string storeUrl = "https://store.example.com";
    std::string leagueWebUrl = "https://www.league.example.com";
    std::string privacyUrl = "https://www.league.example.com/privacy";
    std::string legalUrl = "https://www.league.example.com/legal";
    std::string deleteAccountUrl = "https://www.league.example.com/delete-account";
    std::string supportMail = "support@example.com";
    /// The page that tells whether the internet is there, and a text among its first 80 characters.
    std::string internetCheckUrl = "https://www.example.com/";
    std::string internetCheckMarker = "<!doctype html>";
    /// What the six buttons of the league's apps panel open.
    std::array<std::string, 6> leagueAppUrls = {
        "https://store.example.com/store/apps/details?id=com.example.corvana",
        "https://go.example.com/lexaro?campaign=kolbrix",
        "https://go.example.com/trivia?campaign=kolbrix",
        "https://go.example.com/pulsemark?campaign=kolbrix",
        "https://go.example.com/quarn?campaign=kolbrix",
        "https://store.example.com/store/apps/details?id=com.example.quorvel",
    };
};

}  // namespace kolbrix
