#pragma once

#include <vector>

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class PowerUp;

/// The power-ups that one footballer may fire in this match, each once. It makes them and destroys them.
class PlayerPowerUps : public Component {
public:
    /// The user's are in the order of their buttons.
    std::vector<Handle<PowerUp>> powerUps;

    /// The user gets those equipped; the rival an event's own, or else as many at random as the user has slots.
    void Setup(bool isP1);
    /// For the user's buttons: costs a card.
    void UsePowerUp(int index);
    /// For the rival: the first of that kind that is ready, if any, and for free.
    void UsePowerUp(Structs::PowerUpTypes powerUpType, bool isP1);
    void FinishPowerUps();
    bool IsUsingPowerUp() const;

protected:
    void OnEnable() override;
    void OnDestroy() override { FinishPowerUps(); }

private:
    void SetupUser();
    void SetupRival();
    void Equip(int kind, bool isP1);
};

}  // namespace kolbrix
