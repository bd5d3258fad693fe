/*
 * Keeps game time and real time side by side, advanced once a frame, and answers the static
 * queries from the engine's one clock. Advance also gathers scaled time, which TakeFixedStep then
 * pays out in equal physics steps.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/Engine.h"

namespace kolbrix {

double Time::Now() {
    return Engine::Get().clock.now;
}

double Time::RealNow() {
    return Engine::Get().clock.realNow;
}

float Time::Delta() {
    return Engine::Get().clock.delta;
}

float Time::RealDelta() {
    return Engine::Get().clock.realDelta;
}

float Time::Scale() {
    return Engine::Get().clock.scale;
}

void Time::SetScale(float scale) {
    Engine::Get().clock.scale = scale;
}

void Clock::Advance(double realSeconds) {
    // After a stall the game goes on from where it was instead of racing to catch up.
    constexpr double kLongestFrame = 0.25;
    // A frame of 1 second adds 1 to `realNow`, but at scale 1 only 0.25 to `now`; both deltas use
    // the capped length too.
    const double seconds = std::min(realSeconds, kLongestFrame);
    ++frame;
    realNow += realSeconds;
    now += seconds * scale;
    unstepped_ += seconds * scale;
    realDelta = static_cast<float>(seconds);
    delta = realDelta * scale;
}

bool Clock::TakeFixedStep() {
    if (unstepped_ < Time::kFixedStep) return false;
    // The remainder stays for later frames: 0.25 gathered seconds give twelve steps and leave
    // about 0.01.
    unstepped_ -= Time::kFixedStep;
    return true;
}

float Clock::StepFraction() const {
    // Below 1 only once TakeFixedStep has returned false.
    return static_cast<float>(unstepped_ / Time::kFixedStep);
}

void Clock::SetWallClock(DateTime local) {
    // Stored as the time at `realNow` zero: 12:00:00 set at 30 seconds is kept as 11:59:30.
    wallClockAtZero_ = local.AddSeconds(-realNow);
}

DateTime Clock::UtcTime() const {
    if (wallClockAtZero_) return wallClockAtZero_->AddSeconds(realNow);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

DateTime Clock::LocalTime() const {
    const DateTime utc = UtcTime();
    if (wallClockAtZero_) return utc;
    const std::time_t seconds = utc.UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace kolbrix
