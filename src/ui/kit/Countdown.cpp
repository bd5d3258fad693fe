/*
 * Words the time left and turns an endless red tint on or off when the urgent limit is crossed.
 * The tween itself is the flag, so `Show` may be called as often as you like and only a crossing
 * acts. Keep one object per label, since it remembers that label's colour.
 */
#include "ui/kit/Countdown.h"

#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/util/VossbergUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kolbrix {

void Countdown::Show(Text& label, double secondsLeft, double urgentSeconds) {
    label.SetText(VossbergUtils::FormatTime(std::max(secondsLeft, 0.0)));
    SetUrgent(label, secondsLeft <= urgentSeconds);
}

void Countdown::ShowDay(Text& label, Image& ring, double secondsLeft) {
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    Show(label, secondsLeft, kHour);
    // With 6 hours left the ring is at 1 - 21600 / 86400 = 0.75.
    ring.fillAmount = Clamp01(static_cast<float>(1 - secondsLeft / kDay));
}

void Countdown::SetUrgent(Text& label, bool urgent) {
    if (urgent == throb_.IsActive()) return;
    if (urgent) {
        calmColor_ = label.color;
        // The league's own red, which the settings hold for every countdown that is running out.
        const Color red = GameInfo().gameSettings->colorSettings.redColor;
        throb_ = tween::Tint(label, red, 1).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    } else {
        throb_.Kill();
        label.color = calmColor_;
    }
}

}  // namespace kolbrix
