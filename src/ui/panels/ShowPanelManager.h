#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class PanelTransitions;

/// The overlay that blocks the screen while a purchase or an advert is pending. Whoever shows it must hide it.
class ShowPanelManager : public Component {
public:
    using HandlerBool = Event<bool>;
    static inline HandlerBool ShowDel;

    static void Show(bool enable) { ShowDel.Cast(enable); }

    void Build();

    Handle<PanelTransitions> panel;

protected:
    void OnEnable() override { Listen(ShowDel, &ShowPanelManager::ShowThis); }

private:
    void ShowThis(bool enable);
};

}  // namespace kolbrix
