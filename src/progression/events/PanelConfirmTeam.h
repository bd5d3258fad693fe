#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Image;
class Text;

/// Asks whether the player really means to support a club. The view of a challenge chain owns it.
class PanelConfirmTeam : public PanelTransitions {
public:
    void Build();
    /// `onConfirm` may be empty.
    void Setup(Action onConfirm, Sprite icon, std::string_view idTeam);
    void ConfirmTeam();
    void CancelTeam() { Hide(); }

private:
    Handle<Image> teamIcon;
    Handle<Text> teamText;
    Handle<Text> confirmText;
    Action action;
};

}  // namespace kolbrix
