#pragma once

namespace kolbrix {

/// How a stand-in treats one kind of request. Tests change it; the game never does.
struct Conduct {
    enum Outcome { Works, Fails, Stalls };

    Outcome outcome = Works;
    float delay = 0;  ///< Seconds before the answer. Even with none, it comes in a later frame.
};

}  // namespace kolbrix
