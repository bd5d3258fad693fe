/*
 * Answers questions about the device, the touches and the network through the platform and input
 * singletons. The network check is the page fetch with a test of the fetched text laid over it.
 */
#include "core/util/extras/VossbergDevice.h"

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Camera.h"
#include "engine/text/Unicode.h"
#include "platform/Platform.h"

namespace kolbrix::VossbergUtils {

std::string GetAndroidAdvertisingID() {
    return Platform::Get().device.uniqueIdentifier;
}

std::string GetAndroidDeviceId() {
    return Platform::Get().device.uniqueIdentifier;
}

Vec2 GetWorldPos(const Camera& mainCamera, Vec2 screenPos) {
    return mainCamera.ScreenToWorld(screenPos);
}

bool CheckTouchHold() {
    return std::ranges::any_of(Input::Get().Touches(), [](const Touch& touch) {
        return touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary;
    });
}

// The parameters are taken by value because the coroutine goes on after the caller's arguments are
// gone.
Routine GetHtmlFromUri(std::string resource, std::function<void(const std::string&)> onText) {
    constexpr std::size_t kCharactersRead = 80;
    constexpr int kLastSuccess = 298;

    HttpRequest request;
    request.url = std::move(resource);
    const auto call = Platform::Get().http.Send(std::move(request));
    while (!call->isDone) co_await NextFrame();

    const HttpResponse& response = call->response;
    const bool answered = !response.Failed() && response.status <= kLastSuccess;
    // Decoding first makes the cut count characters, so it cannot split a UTF-8 sequence.
    onText(answered ? EncodeUtf8(DecodeUtf8(response.body).substr(0, kCharactersRead)) : "");
}

Routine CheckInternet(std::function<void(bool)> onAnswer) {
    return GetHtmlFromUri(Platform::Get().settings.internetCheckUrl, [onAnswer](const std::string& text) {
        // An empty marker is found in any text, so the first test keeps a failed request from
        // counting as a connection.
        onAnswer(!text.empty() && text.find(Platform::Get().settings.internetCheckMarker) != std::string::npos);
    });
}

}  // namespace kolbrix::VossbergUtils
