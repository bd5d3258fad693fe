// Components that only carry the settings of scene-editing aids. They have no behaviour in the game.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace kolbrix {

// These are plain data holders without methods; their numbers, flags and vectors carry
// initialisers, so a new instance has defined values before anything sets them.
struct HackTool : Component {};

struct ForceCalculator : Component {
    Handle<Node> initPosition;
    Handle<Node> targetPosition;
};

struct HiResScreenShots : Component {
    int resWidth = 4096;
    int resHeight = 2232;
    int SuperSize = 0;
    std::string directory;
};

struct MoveProps : Component {
    std::string PropGroupName;
    // Bits 12, 14 and 15 are set: 4096 + 16384 + 32768 = 53248.
    int layerMaskField = (1 << 12) | (1 << 14) | (1 << 15);
    float heightOffset = 0;
    Handle<Node> head;
    bool lookHead = false;
    // The {0} sets all three components; a GLM vector declared without it can be left with
    // undefined contents.
    glm::vec3 previousRotation{0};  ///< Euler angles.
    glm::vec3 previousPosition{0};
    std::vector<Handle<Node>> variants;
    int variantIndex = 0;
    std::vector<Handle<Component>> meshRenderers;
    std::vector<Handle<Component>> meshColliders;
    float displ = 0;
    glm::vec3 posInit{0};
    glm::vec3 posAnchor{0};
    bool moveFromPoint = false;
};

struct PropsGrenade : Component {
    int amount = 0;
    float diameter = 0;
    std::vector<Handle<Node>> props;
    bool anilla = true;
};

struct SwapPrefabs : Component {
    /// Paths of templates.
    std::vector<std::string> newPrefab;
};

}  // namespace kolbrix
