#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

/// Opens and closes the browser tab in which a fan signs on. It lasts the whole run.
class WebViewFlow : public Singleton<WebViewFlow> {
public:
    /// Starts a sign-on.
    static void Registrarse();
    void WebViewFlowProcess(const std::string& pageUrl);
    /// The sign-on has succeeded.
    void LaunchData();
    static void CloseView();

    /// The page last opened.
    std::string url;
    /// Either one switches sign-on off; with `notInit` the player also counts as signed in.
    bool notInit = false;
    bool complete = false;
    bool isLogged = false;

private:
    void Awake() override { ClaimInstance(); }
    void OnEnable() override;
    void Start() override;
};

}  // namespace kolbrix
