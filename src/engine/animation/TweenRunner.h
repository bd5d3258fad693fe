#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"

namespace kolbrix {

/// One running animation. Only the runner and `Tween` look inside.
struct TweenState : Object {
    using Object::Retire;

    bool CanGoOn() const { return IsAlive() && target.IsAlive(); }
    void Advance(float seconds);
    void Finish();

    ObjectId target;
    Action begin;
    std::function<void(float)> apply;
    Action onUpdate;
    Action onComplete;
    std::string id;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int plays = 1;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    long bornInFrame = 0;
    bool realTime = false;

private:
    void Show(double play, float t);
};

/// Owns and advances all value animations, oldest first. An engine service.
class TweenRunner {
public:
    TweenState& Add(const Object& target);
    void Advance();
    void KillIf(const std::function<bool(const TweenState&)>& matches);
    void Clear() { tweens_.clear(); }
    std::size_t Count() const { return tweens_.size(); }

private:
    std::vector<std::unique_ptr<TweenState>> tweens_;
};

}  // namespace kolbrix
