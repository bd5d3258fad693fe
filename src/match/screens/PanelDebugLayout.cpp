/*
 * Builds the debug panel's slider, toggles and buttons and ties them to the handlers of
 * PanelDebug. The handles it fills are what UpdateSlider reads, so it has to run before the panel
 * is first enabled.
 */
#include "core/util/SceneHelpers.h"
#include "match/screens/PanelDebug.h"
#include "ui/kit/Controls.h"

namespace kolbrix {
namespace {

// Only developers read this panel, so its words are not translated.
Toggle& DebugToggle(Node& parent, std::string name, float x, std::string_view words) {
    kit::Label(parent, "caption", at::Center(x, 34, 170, 36), kit::Strong(26), words);
    return kit::CheckBox(parent, std::move(name), at::Center(x, -16, 56, 56));
}

PushButton& DebugButton(Node& parent, std::string name, float x, ButtonLook look, std::string_view words) {
    // The buttons stand 190 apart and are 170 wide, which leaves a gap of 20 between neighbours.
    PushButton& button = kit::Button(parent, std::move(name), at::Bottom(x, 72, 170, 84), look);
    button.label->SetText(words);
    return button;
}

}  // namespace

void PanelDebug::Build() {
    at::Top(0, -400, 780, 380).ApplyTo(GetNode());
    Node& back = kit::Picture(GetNode(), "back", at::Fill(), "Panel").GetNode();
    difficultySlider = kit::SliderBar(back, "difficultySlider", at::Top(-60, -70, 540, 64));
    difficultyText = kit::Label(back, "difficultyText", at::Top(290, -70, 120, 56), kit::Strong(40));
    // Connected once both handles are set, because the handler reads the slider and writes the
    // text.
    difficultySlider->onValueChanged.Add(this, [this](float /*value*/) { OnSliderUpdate(); });

    // Four columns 180 apart, centred on the panel: -270, -90, 90 and 270. A caption is 170 wide,
    // so longer words would run into the next column.
    dummyToggle = DebugToggle(back, "dummyToggle", -270, "Dummy");
    jumpToggle = DebugToggle(back, "jumpToggle", -90, "Jump");
    highShotToggle = DebugToggle(back, "highShotToggle", 90, "High shot");
    lowShotToggle = DebugToggle(back, "lowShotToggle", 270, "Low shot");

    DebugButton(back, "winButton", -285, ButtonLook::Ok, "Win").OnClick(this, &PanelDebug::OnWin);
    DebugButton(back, "tieButton", -95, ButtonLook::Neutral, "Tie").OnClick(this, &PanelDebug::OnTie);
    DebugButton(back, "loseButton", 95, ButtonLook::Decline, "Lose").OnClick(this, &PanelDebug::OnLose);
    DebugButton(back, "shotButton", 285, ButtonLook::Neutral, "Picture").OnClick(this, [] {
        // The screenshot helper may not exist, and then a press does nothing.
        if (Screenshot::instance) Screenshot::instance->Captura();
    });
}

}  // namespace kolbrix
