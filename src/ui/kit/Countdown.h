#pragma once

#include "engine/animation/Tween.h"

namespace kolbrix {

class Image;
class Text;

/// Shows the time left in a label, and makes it throb red once time is short. A field of the screen that has the label.
class Countdown {
public:
    /// The throb starts at or under `urgentSeconds`, and ends when a renewed timer is above that again.
    void Show(Text& label, double secondsLeft, double urgentSeconds);
    /// For what renews daily: urgent in the last hour, with a `ring` that fills as the day goes by.
    void ShowDay(Text& label, Image& ring, double secondsLeft);
    /// Only the colour, for a label that words the time itself.
    void SetUrgent(Text& label, bool urgent);

private:
    Tween throb_;
    Color calmColor_;
};

}  // namespace kolbrix
