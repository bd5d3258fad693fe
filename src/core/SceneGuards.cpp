/*
 * Keeps the first node that wakes across scenes and destroys each later one, by testing one shared
 * id.
 */
#include "core/SceneGuards.h"

#include "engine/Engine.h"

namespace kolbrix {

ObjectId& ItCanOnlyBeOne::id() {
    struct FirstComer {
        ObjectId node;
    };
    return Service<FirstComer>().node;
}

void ItCanOnlyBeOne::Awake() {
    if (id() != ObjectId()) return DestroyNode();
    id() = GetNode().Id();
    GetNode().KeepAcrossScenes();
}

}  // namespace kolbrix
