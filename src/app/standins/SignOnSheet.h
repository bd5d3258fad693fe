#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

/// The stand-in for the league's sign-on page. StandInViews shows and hides it.
class SignOnSheet : public Component {
public:
    void Build();
};

}  // namespace kolbrix
