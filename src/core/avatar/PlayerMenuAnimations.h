#pragma once

#include "core/avatar/PlayerAnimators.h"

namespace kolbrix {

/// Keeps an avatar in a menu busy: it runs when told to, and every so often plays one of its idle animations.
class PlayerMenuAnimations : public PlayerAnimators {
public:
    void DoUpdate();
    void DoMenuAnimation();
    void ResetAnimMenu();
    void Run();
    void FinishRun();

    float sleepAnimTime = 6;
    float currentTime = 0;

protected:
    void OnEnable() override;
};

}  // namespace kolbrix
