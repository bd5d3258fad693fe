#pragma once

#include <optional>

#include "engine/base/DateTime.h"

namespace kolbrix {

/// The engine's time, in seconds. Game time follows the time scale and stands still in a pause; real time does not.
namespace Time {

inline constexpr float kFixedStep = 0.02F;

double Now();
double RealNow();
/// The length of this frame.
float Delta();
float RealDelta();
float Scale();
void SetScale(float scale);

}  // namespace Time

/// The state behind `Time` and `DateTime::Now`. The engine owns and advances it.
class Clock {
public:
    /// Begins a frame.
    void Advance(double realSeconds);
    /// Takes one physics step out of the game time that has gathered, if there is enough.
    bool TakeFixedStep();
    /// How far this frame lies between the last physics step and the next, 0 to 1.
    float StepFraction() const;

    /// From here on the wall clock starts at `local` and moves with the frames only, in a zone that equals UTC.
    void SetWallClock(DateTime local);
    DateTime LocalTime() const;
    DateTime UtcTime() const;

    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    long frame = 0;

private:
    double unstepped_ = 0;
    std::optional<DateTime> wallClockAtZero_;
};

}  // namespace kolbrix
