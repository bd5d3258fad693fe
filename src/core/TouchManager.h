#pragma once

#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace kolbrix {

/// Turns the device's touches into events for each finger. To follow one, join its record in `touchEvents` when
/// `OnBeganTouch` announces it. The state is static, so have only one.
class TouchManager : public Component {
public:
    using TouchEvent = Event<const Touch&>;

    /// A tap ends less than this many pixels and seconds of game time from where it began.
    static constexpr float shortTouchDistance = 100;
    static constexpr float shortTouchTime = 1;

    struct TouchEvents {
        TouchEvent OnMovedTouch;
        TouchEvent OnStationaryTouch;
        TouchEvent OnEndedTouch;
        TouchEvent OnCanceledTouch;
        TouchEvent OnShortTouch;
        Vec2 beganPosition{0, 0};
        double beganTime = 0;

        void FireEvent(const Touch& touch);
        void ClearEvents();
    };

    static inline TouchEvent OnBeganTouch;
    /// By finger id. Shared, since a record takes itself out in the middle of its own event.
    static inline std::map<int, std::shared_ptr<TouchEvents>> touchEvents;

protected:
    void OnEnable() override;
    void OnDestroy() override { touchEvents.clear(); }

private:
    void PollTouches();
    static void OnTouchFinished(const Touch& touch);
};

}  // namespace kolbrix
