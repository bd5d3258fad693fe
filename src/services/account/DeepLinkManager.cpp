#include "services/account/DeepLinkManager.h"

#include <utility>

#include "services/account/AttributionCallbacks.h"
#include "services/account/Services.h"

namespace kolbrix {
namespace {

std::string_view FirstPiece(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

/// Empty when there is none.
std::string_view SecondPiece(std::string_view text, char separator) {
    const std::size_t cut = text.find(separator);
    return cut == std::string_view::npos ? std::string_view() : FirstPiece(text.substr(cut + 1), separator);
}

}  // namespace

DeepLinkManager::Tokens DeepLinkManager::TokensIn(std::string_view url) {
    // The page promises the tokens' order, not their names; and its link comes as a quoted value in a JSON text.
    const std::string_view query = SecondPiece(url, '?');
    const std::string_view access = SecondPiece(FirstPiece(query, '&'), '=');
    const std::string_view refresh = FirstPiece(SecondPiece(SecondPiece(query, '&'), '='), '"');
    return {access, refresh};
}

void DeepLinkManager::OnEnable() {
    Listen(AttributionCallbacks::SendData, &DeepLinkManager::LoadData);
}

void DeepLinkManager::LoadData(const std::string& data) {
    if (std::exchange(canActivate, false)) OnDeepLinkActivated(data);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    const auto [access, refresh] = TokensIn(url);
    if (access.empty() || refresh.empty()) return;

    acces_token = access;
    refresh_token = refresh;
    Services::instance->SendTokens(acces_token, refresh_token);
}

}  // namespace kolbrix
