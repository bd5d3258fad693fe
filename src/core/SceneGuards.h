// Components that keep the first node of their kind and destroy later copies.
#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The first goes with its scene, and then the next copy may take its place.
class DestroyMeIfExist : public Singleton<DestroyMeIfExist> {
protected:
    void Awake() override {
        if (!ClaimInstance()) DestroyNode();
    }
};

/// The first survives scene changes, and no other is ever let in, even once that one is gone.
class ItCanOnlyBeOne : public Component {
public:
    /// The node that came first in this run; the empty id while none has.
    static ObjectId& id();

protected:
    void Awake() override;
};

}  // namespace kolbrix
