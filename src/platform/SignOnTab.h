#pragma once

#include <string>

namespace kolbrix {

/// The browser tab, laid over the game, in which a fan signs in. The outcome does not come from
/// here: the page ends with a deep link, which the Attribution service reports.
class SignOnTab {
public:
    virtual ~SignOnTab() = default;

    virtual void Show(const std::string& url) = 0;
    virtual void Dismiss() = 0;
};

}  // namespace kolbrix
