#include "engine/animation/TweenRunner.h"

#include "engine/Engine.h"

namespace kolbrix {

void TweenState::Show(double play, float t) {
    if (begin) std::exchange(begin, nullptr)();
    const bool backwards = loop == Loop::Yoyo && std::fmod(play, 2) == 1;
    apply(Evaluate(ease, backwards ? 1 - t : t));
    if (onUpdate) onUpdate();
}

void TweenState::Advance(float seconds) {
    // Sums of frame lengths fall a hair short of a round time; that must not cost a frame.
    constexpr double kSlack = 1e-5;
    elapsed += seconds;
    const double running = elapsed - delay;
    if (running < 0) return;
    const bool endless = plays == Tween::kForever && duration > 0;
    if (!endless && running + kSlack >= static_cast<double>(duration) * plays) return Finish();
    const double play = std::floor(running / duration);
    Show(play, static_cast<float>(running / duration - play));
}

void TweenState::Finish() {
    Retire();
    Show(std::max(plays, 1) - 1, 1);
    if (onComplete) onComplete();
}

TweenState& TweenRunner::Add(const Object& target) {
    TweenState& tween = *tweens_.emplace_back(std::make_unique<TweenState>());
    tween.target = target.Id();
    tween.bornInFrame = Engine::Get().clock.frame;
    return tween;
}

void TweenRunner::Advance() {
    const Clock& clock = Engine::Get().clock;
    // By index: a callback may add more. None of this frame's time lies after the birth of a new one.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        const float seconds = tween.realTime ? clock.realDelta : clock.delta;
        if (!tween.CanGoOn() || tween.bornInFrame == clock.frame || seconds == 0) continue;
        Engine::Survive([&tween, seconds] { tween.Advance(seconds); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->CanGoOn(); });
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : tweens_) {
        if (matches(*tween)) tween->Retire();
    }
}

}  // namespace kolbrix
