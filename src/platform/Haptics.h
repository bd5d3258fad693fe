#pragma once

namespace kolbrix {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Pulse(HapticTypes type) = 0;
};

}  // namespace kolbrix
