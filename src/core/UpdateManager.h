#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The one bridge from the engine's frame to the hub's three ticks. Every live copy casts them, so have only one.
class UpdateManager : public Component {
protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace kolbrix
