#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class ParticleEffect;
struct Touch;

/// Plays a small burst wherever the menu is tapped, and nothing in a match. It lives on the menu scene's canvas.
class TapVFX : public Component {
public:
    void Build();

    Handle<ParticleEffect> tapVFX;

protected:
    void OnEnable() override;

private:
    void OnBeganTouch(const Touch& touch);
    void OnShortTouch(const Touch& touch);
};

}  // namespace kolbrix
