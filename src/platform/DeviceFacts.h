#pragma once

#include <string>

namespace kolbrix {

/// What the game may know about the device it runs on. Platform owns it; tests may change any of it.
struct DeviceFacts {
    /// `folder` keeps the identifier, which is drawn once per install and says nothing about the machine. An empty
    /// `locale` means the user's.
    static DeviceFacts Gather(const std::string& folder, const std::string& locale);

    std::string uniqueIdentifier;
    std::string cultureName;  ///< Such as "es-ES".
    std::string appVersion;
    bool isNetworkReachable = true;

    std::string processorType;
    int processorFrequency = 0;  ///< Megahertz.
    int systemMemorySize = 0;    ///< Megabytes.
    int graphicsMemorySize = 0;  ///< Megabytes. 0 where the driver does not tell.
    int maxTextureSize = 0;
    int graphicsShaderLevel = 0;
};

}  // namespace kolbrix
