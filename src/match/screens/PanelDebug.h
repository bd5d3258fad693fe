#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace kolbrix {

class Text;

/// A developer's corner of the match screen, which hides it for every match: the rival's difficulty, and buttons that
/// force a result. Nothing reads the slider or the toggles back.
class PanelDebug : public Component {
public:
    void Build();

    void UpdateSlider();
    void OnSliderUpdate() { UpdateSlider(); }
    void OnWin();
    void OnLose();
    void OnTie();

    Handle<Toggle> dummyToggle;
    Handle<Toggle> jumpToggle;
    Handle<Toggle> highShotToggle;
    Handle<Toggle> lowShotToggle;
    Handle<Slider> difficultySlider;
    Handle<Text> difficultyText;

protected:
    void OnEnable() override { UpdateSlider(); }
};

}  // namespace kolbrix
