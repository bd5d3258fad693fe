#pragma once

#include <string>
#include <string_view>

namespace kolbrix {

/// What the game may know about the device it runs on. Platform owns it; tests may change any of it.
struct DeviceFacts {
    /// `folder` keeps the identifier, which is drawn once per install and says nothing about the machine. An empty
    /// `locale` means the user's.
    static DeviceFacts Gather(const std::string& folder, const std::string& locale);
    /// A culture as the game names it, from a locale as the system writes it: "pt_BR.UTF-8" and "pt-BR" are both
    /// "pt-BR". Empty for the system's neutral "C" and "POSIX", and for nothing.
    static std::string CultureName(std::string_view locale);
    /// The user's culture, from the environment; "en-US" when it names none.
    static std::string UsersCulture();

    std::string uniqueIdentifier;
    std::string cultureName;  ///< Such as "es-ES".
    std::string appVersion;
    bool isNetworkReachable = true;

    std::string processorType;
    int processorFrequency = 0;  ///< Megahertz.
    int systemMemorySize = 0;    ///< Megabytes.
    /// The graphics device's, as its driver tells them once the renderer is open; 0 for what it does not tell.
    int graphicsMemorySize = 0;  ///< Megabytes.
    int maxTextureSize = 0;      ///< Pixels along a side.
    int graphicsShaderLevel = 0;
};

}  // namespace kolbrix
