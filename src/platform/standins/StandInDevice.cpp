#include "platform/standins/StandInDevice.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/net/SystemBrowser.h"

namespace kolbrix {

void DesktopLinkOpener::Open(const std::string& link) {
    // The desktop would as readily run a program or open a local file.
    constexpr std::string_view kAllowed[] = {"https://", "market://", "mailto:"};
    if (std::ranges::none_of(kAllowed, [&](std::string_view start) { return link.starts_with(start); })) {
        Log("Refused to open a link of an unknown kind", LogLevel::Warning);
        return;
    }
    opened.push_back(link);
    Log("Opening " + link);
    if (!onlyRecord_) OpenInSystemBrowser(link);
}

}  // namespace kolbrix
