#pragma once

#include "engine/animation/Tween.h"

namespace kolbrix {

class Image;

/// A black sheet over the whole screen that fades in and out. The menu director holds it. Actions may be empty.
class PanelFade : public Component {
public:
    /// When set, a sheet that starts fades itself out.
    static inline bool fadeOff = false;

    void Build();
    void DoFadeOn(float time, float delay, const Action& actionFinish);
    void DoFadeOff(float time, float delay, Action actionFinish);
    /// To black and back. The sheet must be active already.
    void DoFade(float time, float delay, float unfadeDelay, Action actionOnFade, Action actionOnCompleted);
    void ForceFinishFade(float time);

    Handle<Image> panel;

protected:
    void Start() override;
};

}  // namespace kolbrix
