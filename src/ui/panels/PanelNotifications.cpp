#include "ui/panels/PanelNotifications.h"

#include <algorithm>

#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"

namespace kolbrix {
namespace {

constexpr float kFadeInTime = 0.5F;
constexpr float kFadeOutTime = 1;
constexpr float kRise = 150;
constexpr float kRiseTime = 2.5F;
constexpr float kRiseDelay = 0.1F;
/// Between the toast and what it keeps clear of, and from the screen's edges, in toast heights.
constexpr float kGap = 0.15F;
/// The advert strip along the bottom, in toast heights.
constexpr float kBottomMargin = 0.6F;

/// The node's rectangle, grown by those of its shown children that stand out of it.
Rect WithOutgrowths(const Node& node) {
    Rect bounds = node.WorldRect();
    for (const Node* child : node.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        const Rect rect = child->WorldRect();
        bounds.min = glm::min(bounds.min, rect.min);
        bounds.max = glm::max(bounds.max, rect.max);
    }
    return bounds;
}

}  // namespace

void PanelNotifications::ShowNotification(std::string_view text, float newYPos, float timeInScreen) {
    Present(text, timeInScreen);
    Node& toast = notification->GetNode();
    toast.SetWorldPosition({notificationPos->WorldPosition().x, newYPos});
    RiseBy(kRise);
}

void PanelNotifications::ShowNotificationClearOf(std::string_view text, const Node& subject, float timeInScreen) {
    Present(text, timeInScreen);
    Node& toast = notification->GetNode();
    const Rect around = WithOutgrowths(subject);
    const float toWorld = toast.WorldRect().Size().y / toast.GetRect().Size().y;
    // No wider than what it speaks of, so that it reads as that one's.
    toast.size.x = std::min(toast.size.x, around.Size().x / toWorld);

    const Rect screen = GetNode().WorldRect();
    const float height = toast.WorldRect().Size().y;
    const float above = around.max.y + height * (kGap + 0.5F);
    const float below = around.min.y - height * (kGap + 0.5F);
    const bool fitsAbove = above + height * (0.5F + kGap) <= screen.max.y;
    const bool fitsBelow = below - height * (0.5F + kBottomMargin) >= screen.min.y;
    // Where neither fits, it keeps to the top of the screen: one that cannot be seen helps no one.
    const float y = fitsAbove || !fitsBelow ? std::min(above, screen.max.y - height * (0.5F + kGap)) : below;
    toast.SetWorldPosition({around.Center().x, y});
    // It stands still beside what it speaks of, and goes when a rising one would.
    RiseBy(0);
}

void PanelNotifications::Present(std::string_view text, float timeInScreen) {
    notificationMoveTween.Kill();
    notificationAlphaTween.Kill();
    Node& toast = notification->GetNode();
    notification->alpha = 0;
    toast.SetActive(true);
    notificationText->SetText(text);
    FitToText();

    notificationAlphaTween = tween::Fade(*notification, 1, kFadeInTime).OnComplete(this, [this, timeInScreen] {
        notificationAlphaTween = tween::Fade(*notification, 0, kFadeOutTime).SetDelay(timeInScreen);
    });
}

void PanelNotifications::RiseBy(float distance) {
    Node& toast = notification->GetNode();
    notificationMoveTween = tween::MoveY(toast, toast.position.y + distance, kRiseTime)
                                .SetDelay(kRiseDelay)
                                .SetEase(Ease::OutCubic)
                                .OnComplete(this, [this] { notification->SetActive(false); });
}

}  // namespace kolbrix
