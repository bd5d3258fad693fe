#pragma once

#include <optional>
#include <vector>

#include "platform/Haptics.h"
#include "platform/LinkOpener.h"

namespace kolbrix {

/// A desktop has no motor: this only remembers what it was asked for.
class StandInHaptics final : public Haptics {
public:
    void Pulse(HapticTypes type) override {
        last = type;
        ++count;
    }

    std::optional<HapticTypes> last;
    int count = 0;
};

/// Records each link that it accepts and, when the game has a window, has the desktop open it.
class DesktopLinkOpener final : public LinkOpener {
public:
    explicit DesktopLinkOpener(bool onlyRecord) : onlyRecord_(onlyRecord) {}

    void Open(const std::string& link) override;

    std::vector<std::string> opened;

private:
    bool onlyRecord_;
};

}  // namespace kolbrix
