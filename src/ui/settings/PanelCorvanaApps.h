#pragma once

#include <string>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

/// The league's other apps, each with a button that leads to its store page. The home screen owns it.
class PanelCorvanaApps : public LazyPanel<PanelCorvanaApps> {
public:
    static constexpr const char* kName = "PanelCorvanaApps";
    static Node& Parent();

    PanelCorvanaApps();
    void Build();

    void OnClickApp1();
    void OnClickApp2();
    void OnClickApp3();
    void OnClickApp4();
    void OnClickApp5();
    void OnClickApp6();

    /// The links of the first four apps, from the services' settings. The first button does not go by `url1`.
    std::string url1;
    std::string url2;
    std::string url3;
    std::string url4;

private:
    void OnEnable() override;
};

}  // namespace kolbrix
