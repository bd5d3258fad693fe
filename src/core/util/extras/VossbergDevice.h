#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace kolbrix {
class Camera;
}

/// What touches the device, its screen or its network.
namespace kolbrix::VossbergUtils {

/// Development aids that the shipped game leaves silent.
inline void DrawLine(Vec2 /*startPos*/, Vec2 /*endPos*/, Color /*color*/, float /*duration*/) {}
inline void ShowMessage(std::string_view /*title*/, std::string_view /*msg*/) {}
inline void ShowNoAdAvailable() {}

/// A desktop has neither identifier, so both answer with the one that is drawn for each install.
std::string GetAndroidAdvertisingID();
std::string GetAndroidDeviceId();

Vec2 GetWorldPos(const Camera& mainCamera, Vec2 screenPos);
/// Whether a finger is down that did not land or leave in this frame.
bool CheckTouchHold();

/// Hands over the first 80 characters of a page, or the empty text when it cannot be had.
Routine GetHtmlFromUri(std::string resource, std::function<void(const std::string&)> onText);
/// Whether the page named by the setting `internetCheckUrl` answers, and not a portal in its place.
Routine CheckInternet(std::function<void(bool)> onAnswer);

}  // namespace kolbrix::VossbergUtils
