#include "ui/panels/ShowPanelManager.h"

#include "ui/kit/Kit.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

void ShowPanelManager::Build() {
    at::Fill().ApplyTo(GetNode());
    Node& overlay = kit::Group(GetNode(), "panel");
    panel = overlay.Add<PanelTransitions>();
    kit::FadingPanel(*panel);
    // It comes down at once, so that it never swallows the first tap on what follows.
    panel->typeHide = PanelTransitions::TypeTransitions::None;
    panel->useRealTime = true;
    kit::Shade(overlay);
    kit::Spin(kit::Picture(overlay, "spinner", at::Size(220, 220), "Spinner", palette::kGold).GetNode(), -400);
    kit::Spin(kit::Picture(overlay, "ball", at::Size(130, 130), "IconBall").GetNode(), -160);
    overlay.SetActive(false);
}

void ShowPanelManager::ShowThis(bool enable) {
    if (enable) {
        panel->Show(0);
    } else {
        panel->Hide();
    }
}

}  // namespace kolbrix
