#pragma once

#include "app/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kolbrix {

/// Holds the boot scene, which owns it, for three seconds and then puts the splash scene in its place.
class TestChangeScene : public Component {
private:
    void Start() override {
        constexpr float kDelay = 3;
        Invoke(kDelay, [] { Service<Scenes>().Load(kSplashScene); });
    }
};

}  // namespace kolbrix
