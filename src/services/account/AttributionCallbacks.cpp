/*
 * Copies the key and store id into the settings, then starts attribution, whose link data SendData
 * broadcasts to DeepLinkManager.
 */
#include "services/account/AttributionCallbacks.h"

#include "platform/Platform.h"

namespace kolbrix {

void AttributionCallbacks::Start() {
    Platform& platform = Platform::Get();
    settings.appKey = platform.settings.attributionKey;
    settings.appId = platform.settings.storeId;
    platform.attribution.Start(settings, [](const std::string& data) { SendData.Cast(data); });
}

}  // namespace kolbrix
