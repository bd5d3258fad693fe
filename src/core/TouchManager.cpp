/*
 * Polls the device's touches on each engine update and sends each to the record kept for its
 * finger. A new touch gets its record first and is then announced through `OnBeganTouch`, where
 * listeners join the record's events. When the touch ends or is canceled, the manager's own
 * handler takes the record out of the map.
 */
#include "core/TouchManager.h"

#include "engine/Engine.h"

namespace kolbrix {

void TouchManager::OnEnable() {
    Listen(Engine::Get().update, &TouchManager::PollTouches);
}

void TouchManager::PollTouches() {
    for (const Touch& touch : Input::Get().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Replaces any record left under the same finger id, so that a new touch starts
            // without old listeners.
            const auto record = touchEvents[touch.fingerId] = std::make_shared<TouchEvents>();
            OnBeganTouch.Cast(touch);
            // After the listeners' own handlers, which thus still find the record.
            record->OnCanceledTouch.Add(this, &TouchManager::OnTouchFinished);
            record->OnEndedTouch.Add(this, &TouchManager::OnTouchFinished);
        }
        const auto found = touchEvents.find(touch.fingerId);
        if (found != touchEvents.end()) std::shared_ptr(found->second)->FireEvent(touch);
    }
}

void TouchManager::OnTouchFinished(const Touch& touch) {
    if (const auto entry = touchEvents.extract(touch.fingerId)) entry.mapped()->ClearEvents();
}

void TouchManager::TouchEvents::FireEvent(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            beganPosition = touch.position;
            beganTime = Time::Now();
            break;
        case TouchPhase::Moved: OnMovedTouch.Cast(touch); break;
        case TouchPhase::Stationary: OnStationaryTouch.Cast(touch); break;
        case TouchPhase::Canceled: OnCanceledTouch.Cast(touch); break;
        case TouchPhase::Ended: {
            const bool isNear = glm::distance(beganPosition, touch.position) < shortTouchDistance;
            // A touch that began at second 10 and ends 30 pixels away at 10.4 is a tap; at 11 it
            // is not, as both limits are exclusive.
            if (isNear && Time::Now() < beganTime + shortTouchTime) OnShortTouch.Cast(touch);
            OnEndedTouch.Cast(touch);
            break;
        }
    }
}

void TouchManager::TouchEvents::ClearEvents() {
    for (TouchEvent* event : {&OnMovedTouch, &OnStationaryTouch, &OnEndedTouch, &OnCanceledTouch}) event->Clear();
}

}  // namespace kolbrix
