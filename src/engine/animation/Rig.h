#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Sprite.h"

namespace kolbrix {

/// The index of the entry called `name`, or `Rig::kNone`.
template <class Named>
int IndexOfName(const std::vector<Named>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Named::name);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

/// A bone's place in its parent. An animation's values are added to the set-up pose's, and its scales multiply it.
struct BonePose {
    float x = 0;
    float y = 0;
    float turn = 0;  ///< Degrees, anticlockwise.
    float scaleX = 1;
    float scaleY = 1;
};

/// The bones, slots, animations and states of a cut-out figure, as docs/rigs.md describes them. Read once and shared
/// by every `SkeletonData` that dresses it; never changed after that. Its parts refer to one another by index.
struct Rig {
    static constexpr int kNone = -1;
    static constexpr int kTracks = 6;

    /// Makes a bone and its child, both hanging downwards, bend so that the limb ends on a third bone.
    struct Reach {
        int target = kNone;
        int joint = kNone;
        float length = 0;  ///< From the joint to the end of the limb.
    };

    /// Comes after its parent, and after the target that it reaches for.
    struct Bone {
        std::string name;
        int parent = kNone;
        BonePose setup;
        float lag = 0;  ///< Seconds by which it trails in a looping animation.
        std::optional<Reach> reach;
    };

    /// A place for one sprite. Slots are listed back to front.
    struct Slot {
        std::string name;
        int bone = kNone;
        int tint = kNone;
        Vec2 offset{};
    };

    /// A colour that several slots share, set by a skin or by an animation.
    struct Tint {
        std::string name;
    };

    struct TintColor {
        int tint = kNone;
        Color color;
    };

    struct Swap {
        int slot = kNone;
        Sprite sprite;  ///< Null hides the slot.
    };

    /// Sprites that an animation shows for a while in place of the skin's: closed eyes, an open hand.
    struct Look {
        std::string name;
        std::vector<Swap> swaps;
    };

    struct Channel {
        int bone = kNone;
        float BonePose::*value = nullptr;
        bool multiplies = false;
        Curve curve;
    };

    struct LookKey {
        float time = 0;
        std::vector<int> looks;
    };

    struct EventKey {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        bool loops = false;
        std::vector<Channel> channels;
        std::vector<LookKey> looks;
        std::vector<EventKey> events;
        std::vector<TintColor> tints;
    };

    struct Parameter {
        std::string name;
        float initial = 0;
    };

    /// Taken once the state has played for `after` seconds and the parameter, if any, is between the two bounds.
    struct Transition {
        int to = kNone;
        float after = 0;
        int parameter = kNone;
        float above = -std::numeric_limits<float>::infinity();
        float below = std::numeric_limits<float>::infinity();
    };

    struct State {
        std::string name;
        int animation = kNone;
        int track = 0;
        float fade = 0;  ///< Seconds to blend into this state.
        int paceParameter = kNone;
        float normalPace = 1;  ///< The value of that parameter at which the animation plays as it was keyed.
        std::vector<Transition> transitions;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Tint> tints;
    std::vector<Look> looks;
    std::vector<Animation> animations;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<int> startStates;
};

}  // namespace kolbrix
