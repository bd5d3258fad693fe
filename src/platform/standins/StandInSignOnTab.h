#pragma once

#include "platform/SignOnTab.h"

namespace kolbrix {

class FanAccountServer;
class StandInAttribution;

/// A sign-on tab with no browser: the game's SignOnSheet view shows it and presses its buttons.
class StandInSignOnTab final : public SignOnTab {
public:
    StandInSignOnTab(FanAccountServer& server, StandInAttribution& attribution)
        : server_(server), attribution_(attribution) {}

    void Show(const std::string& url) override { url_ = url; }
    void Dismiss() override { url_.clear(); }

    /// Signs in to the stand-in server, whose deep link brings the game back to the front.
    void SignIn();

    bool IsOpen() const { return !url_.empty(); }
    const std::string& Url() const { return url_; }

private:
    FanAccountServer& server_;
    StandInAttribution& attribution_;
    std::string url_;
};

}  // namespace kolbrix
