#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kolbrix {

/// Takes the tokens out of the link with which the sign-on page returns to the game. It lasts the whole run, and
/// heeds one link for each sign-on that the player started. None of its texts may be logged.
class DeepLinkManager : public Singleton<DeepLinkManager> {
public:
    struct Tokens {
        std::string_view access;
        std::string_view refresh;
    };

    /// Views into `url`; a token that it lacks is empty.
    static Tokens TokensIn(std::string_view url);

    void LoadData(const std::string& data);
    /// Sends nothing when the link lacks either token.
    void OnDeepLinkActivated(const std::string& url);

    /// A link is awaited.
    bool canActivate = false;
    std::string deeplinkURL;
    std::string acces_token;
    std::string refresh_token;

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
};

}  // namespace kolbrix
