/*
 * Measures the screen once, then polls it on the game's tick and casts an event when the size or
 * orientation differs from the one remembered.
 */
#include "core/DeviceManager.h"

#include "core/EventsManager.h"
#include "engine/base/Time.h"

namespace kolbrix {

void DeviceManager::Awake() {
    if (!ClaimInstance()) return;
    CalculateResolution();
    CheckForChange();
    EventsManager::OnUpdate.Add(this, &DeviceManager::DoUpdate);
}

void DeviceManager::DoUpdate() {
    checkTimer += Time::Delta();
    if (checkTimer <= checkDelay) return;
    checkTimer = 0;
    CheckForChange();
}

void DeviceManager::CalculateResolution() {
    // An aspect of 4:3, about 1.33, counts as a tablet; 16:9, about 1.78, does not.
    constexpr float kWidestTablet = 1.65F;
    const Screen& screen = Screen::Get();
    isIpad = screen.Aspect() <= kWidestTablet;
    notchLeft = static_cast<int>(screen.SafeArea().min.x);
    // On a screen 2400 wide with a safe area of 2200 that starts at 120, this leaves 80.
    notchRight = screen.width - static_cast<int>(screen.SafeArea().Size().x) - notchLeft;
}

void DeviceManager::CheckForChange() {
    const Screen& screen = Screen::Get();
    if (currentResolution != screen.Size()) {
        // Stored before the cast, so listeners that read the field find the new size.
        currentResolution = screen.Size();
        OnResolutionChange.Cast(currentResolution);
    }
    if (currentOrientation != screen.orientation) {
        currentOrientation = screen.orientation;
        OnOrientationChange.Cast(currentOrientation);
    }
}

}  // namespace kolbrix
