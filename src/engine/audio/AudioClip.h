#pragma once

#include <string_view>

namespace kolbrix {

/// Names the sound baked to `audio/<name>.ogg`. The default names none. It only views the name, so give it a literal.
struct AudioClip {
    std::string_view name;

    friend bool operator==(AudioClip, AudioClip) = default;
};

}  // namespace kolbrix
