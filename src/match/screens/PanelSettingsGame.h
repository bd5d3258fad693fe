#pragma once

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class PushButton;
class Text;

/// The pause dialog. Open and close it through `PanelGame`, which also stops and starts the game's time.
class PanelSettingsGame : public LazyPanel<PanelSettingsGame> {
public:
    static constexpr const char* kName = "PanelSettingsGame";
    static Node& Parent();

    void Build();

    void ClosePanel();
    void OnMusic();
    void OnSFX();
    void OnClickGiveUp();
    void SetLabelSound();

    Handle<Text> labMusic;
    Handle<Text> labSound;
    Handle<Text> labVersion;
    Handle<Text> labUserId;
    Handle<PushButton> musicButton;
    Handle<PushButton> soundButton;

protected:
    void OnEnable() override;

private:
    void Flip(bool& isOn);
};

}  // namespace kolbrix
