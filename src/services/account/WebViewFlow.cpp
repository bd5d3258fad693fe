#include "services/account/WebViewFlow.h"

#include "platform/Platform.h"
#include "platform/SignOnTab.h"
#include "services/account/DeepLinkManager.h"
#include "services/account/Services.h"

namespace kolbrix {

void WebViewFlow::OnEnable() {
    Listen(Services::LaunchSSO, &WebViewFlow::WebViewFlowProcess);
    Listen(Services::LaunchData, &WebViewFlow::LaunchData);
}

void WebViewFlow::Start() {
    if (!notInit || isLogged) return;
    Services::instance->registrado = true;
    isLogged = true;
}

void WebViewFlow::Registrarse() {
    Services::instance->NoRegistrado();
}

void WebViewFlow::WebViewFlowProcess(const std::string& pageUrl) {
    if (notInit || complete) return;
    url = pageUrl;
    DeepLinkManager::instance->canActivate = true;
    Platform::Get().signOnTab.Show(url);
}

void WebViewFlow::LaunchData() {
    constexpr float kTabClosingSeconds = 2;
    CloseView();
    Invoke(kTabClosingSeconds, [] { Services::instance->registrado = true; });
}

void WebViewFlow::CloseView() {
    Platform::Get().signOnTab.Dismiss();
}

}  // namespace kolbrix
