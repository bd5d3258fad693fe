#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class ParticleEffect;
class Text;

/// The button of one of the user's power-up slots; the match screen owns it. The slot's power-up shows it, fills it
/// and hides it.
class PowerUpButtonGame : public Component {
public:
    void Build(const std::string& key);

    void Setup(int slot) { index = slot; }
    void UpdateParams(Structs::PowerUpTypes type);
    void OnClick();
    /// The share of the power-up's time that is used up.
    void UpdateFillAmount(float fillAmount);

    Handle<Image> icon;
    Handle<Image> fillImage;
    Handle<Node> powerUpReadyVFX;
    Handle<ParticleEffect> usePowerUpVFX;
    int index = 0;

protected:
    void OnEnable() override;

private:
    void ShowStock();

    Handle<Text> stock_;
    Structs::PowerUpTypes type_{};
};

}  // namespace kolbrix
