/*
 * Counts the fingers and keys that hold a button down, and derives its face and the sinking of its
 * content from that count. Pointer events, key holds and hiding all go through `Hold`, which
 * reports only changes between up and down.
 */
#include "ui/kit/PushButton.h"

namespace kolbrix {
namespace {

constexpr float kSink = 8;
constexpr float kIconGap = 10;

}  // namespace

Sprite PushButton::LookSprite(ButtonLook look) const {
    const bool isRound = buttonTypes == UITools::FlexibleUIData::BUTTON_TYPES::Round;
    return Sprite::Load((isRound ? "Round" : "Button") + NameOf(look));
}

void PushButton::SetLook(ButtonLook look) {
    SetFace(LookSprite(look));
}

void PushButton::SetFace(Sprite sprite) {
    face_ = sprite;
    ShowFace();
}

void PushButton::SetAvailable(bool available) {
    interactable = available;
    greyed_ = !available;
    ShowFace();
}

void PushButton::ShowFace() {
    if (!image || !face_) return;
    const Sprite resting = greyed_ ? LookSprite(ButtonLook::Blocked) : face_;
    // Without a "Pressed" twin the resting face stays and the content does not sink.
    const Sprite lowered = holds_ > 0 ? Sprite::Find(resting->name + "Pressed") : Sprite();
    image->sprite = lowered ? lowered : resting;
    if (content) content->drawOffset.y = lowered ? -kSink : 0;
}

void PushButton::Hold(bool down) {
    if (down && !interactable) return;
    const bool wasDown = holds_ > 0;
    // Two holds count 0, 1, 2, 1, 0, and only the first and last steps go further. A release
    // without a hold stays at 0.
    holds_ = std::max(0, holds_ + (down ? 1 : -1));
    if (wasDown == (holds_ > 0)) return;
    if (down) {
        // The base is named outright, since a virtual call would come back into `Hold`.
        FlexibleUIButton::OnPointerDown({});
    } else {
        FlexibleUIButton::OnPointerUp({});
    }
    ShowFace();
    onHold.Cast(down);
}

void PushButton::OnPointerDown(const Pointer& /*pointer*/) {
    Hold(true);
}

void PushButton::OnPointerUp(const Pointer& /*pointer*/) {
    Hold(false);
}

void PushButton::OnDisable() {
    // Cut to one hold, so that a single release brings the button up however many were down.
    holds_ = std::min(holds_, 1);
    Hold(false);
}

// Centres the icon and the label as a pair, whatever the label says now.
void PushButton::Place(Placement& /*placement*/) {
    if (!label || !icon || !pairsIconAndLabel) return;
    Node& iconNode = icon->GetNode();
    Node& labelNode = label->GetNode();
    const bool hasIcon = iconNode.IsActive() && icon->sprite;
    const float iconRoom = hasIcon ? iconNode.size.x + kIconGap : 0;
    // An icon 60 wide takes 70 with its gap: the label's size becomes -114 and its middle moves 35
    // right. Words 200 wide then put the icon at -105, and the pair spans -135 to 135.
    labelNode.size.x = -2 * kSideMargin - iconRoom;
    labelNode.position.x = iconRoom / 2;
    label->Prepare(labelNode.GetRect());
    const float words = labelNode.IsActive() ? label->FittedSize().x : 0;
    iconNode.position.x = words > 0 ? -(words + kIconGap) / 2 : 0;
}

}  // namespace kolbrix
