#include "ui/panels/PanelNotifications.h"

#include "engine/ui/Groups.h"
#include "engine/ui/Text.h"

namespace kolbrix {
namespace {

constexpr float kFadeInTime = 0.5F;
constexpr float kFadeOutTime = 1;
constexpr float kRise = 150;
constexpr float kRiseTime = 2.5F;
constexpr float kRiseDelay = 0.1F;

}  // namespace

void PanelNotifications::ShowNotification(std::string_view text, float newYPos, float timeInScreen) {
    notificationMoveTween.Kill();
    notificationAlphaTween.Kill();
    Node& toast = notification->GetNode();
    notification->alpha = 0;
    toast.SetActive(true);
    toast.SetWorldPosition({notificationPos->WorldPosition().x, newYPos});
    notificationText->SetText(text);
    FitToText();

    notificationAlphaTween = tween::Fade(*notification, 1, kFadeInTime).OnComplete(this, [this, timeInScreen] {
        notificationAlphaTween = tween::Fade(*notification, 0, kFadeOutTime).SetDelay(timeInScreen);
    });
    notificationMoveTween = tween::MoveY(toast, toast.position.y + kRise, kRiseTime)
                                .SetDelay(kRiseDelay)
                                .SetEase(Ease::OutCubic)
                                .OnComplete(this, [this] { notification->SetActive(false); });
}

}  // namespace kolbrix
