#pragma once

#include "ui/styling/FlexibleUI.h"

namespace kolbrix {

/// The colours of a button. Gold, `Play`, marks the one main action of a screen; `Free` is for videos and power-ups.
KOLBRIX_ENUM(ButtonLook, Play, Ok, Neutral, Decline, Free, Shoot, Blocked, Panel)

/// The game's button, made by the kit: a face that sinks onto its lip under a finger, with a label and an icon on it.
/// The node itself never moves or scales, so it is free to be animated. Put further things under `content`.
class PushButton : public UITools::FlexibleUIButton {
public:
    /// Any of these may be null, as may `image`, the face.
    Handle<Node> content;
    Handle<Text> label;
    Handle<Image> icon;
    /// Keeps the two centred side by side. Switch it off to place them yourself.
    bool pairsIconAndLabel = true;
    static constexpr float kSideMargin = 22;

    /// Cast with true as it goes down and with false as it comes up, also when it is hidden while down.
    Event<bool> onHold;

    /// Takes a method of `owner` or a lambda.
    template <class Owner, class Callback>
    PushButton& OnClick(Owner* owner, Callback callback) {
        OnClickEvent.Add(owner, std::move(callback));
        return *this;
    }

    /// Only the colour: a `Blocked` button still reacts.
    void SetLook(ButtonLook look);
    /// Any sprite as the face. One named like it with "Pressed" at the end, if there is one, shows while it is down.
    void SetFace(Sprite sprite);
    /// Grey and dead, or back to its look.
    void SetAvailable(bool available);
    /// Holds it down as a finger would, for a key. Every hold needs its release.
    void Hold(bool down);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void Place(Placement& placement) override;

protected:
    void OnDisable() override;

private:
    Sprite LookSprite(ButtonLook look) const;
    void ShowFace();

    Sprite face_;
    bool greyed_ = false;
    int holds_ = 0;
};

}  // namespace kolbrix
