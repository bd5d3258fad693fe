#pragma once

#include "core/data/PowerUpManager.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class PlayerController;
class PowerUpButtonGame;

/// One footballer's one use of a power-up, owned by `PlayerPowerUps`. This base keeps its time and its button; a kind
/// applies or undoes its effect and then calls the base's operation.
class PowerUp : public Component {
public:
    static constexpr int kNoButton = -1;

    Structs::PowerUpTypes type{};
    bool isUsed = false;
    bool isActive = false;
    /// With 0 it ends as soon as it is fired.
    float totalTime = 0;
    float activeTime = 0;
    int powerUpButton = kNoButton;
    bool isP1 = false;

    /// Only the user's are tied to a button.
    virtual void Setup(bool ofP1, int indexButton);
    virtual void UsePowerUp();
    /// May run while the scene is being destroyed, so a kind checks each handle before undoing its effect.
    virtual void FinishPowerUp();
    virtual void OnUpdate();

    bool IsReady() const { return !isUsed && !isActive; }
    void ShowButton(bool show) const;

protected:
    PlayerController& Owner() const;
    PlayerController& Opponent() const;

private:
    /// Null for the rival's, and once the screen is gone.
    PowerUpButtonGame* Button() const;
};

}  // namespace kolbrix
