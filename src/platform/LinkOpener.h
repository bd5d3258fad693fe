#pragma once

#include <string>

namespace kolbrix {

/// Hands a web page, a store page or a mail link to the system. Other kinds of link are refused.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(const std::string& link) = 0;
};

}  // namespace kolbrix
