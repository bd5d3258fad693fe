// The link with which the sign-on page returns, and its tokens' way into the login form.
#include "Fuzz.h"
#include "engine/net/Url.h"
#include "services/account/DeepLinkManager.h"

namespace kolbrix {

void Fuzz(std::string_view input) {
    const auto [access, refresh] = DeepLinkManager::TokensIn(input);
    const NamedTexts form{{"access_token", std::string(access)}, {"refresh_token", std::string(refresh)}};
    Require(url::DecodeForm(url::EncodeForm(form)) == form, "a token can neither add a field nor change on the way");
}

}  // namespace kolbrix
