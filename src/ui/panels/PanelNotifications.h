#pragma once

#include <string_view>

#include "engine/animation/Tween.h"

namespace kolbrix {

class CanvasGroup;
class Text;

/// The toast: a short text that fades in, rises and fades out. The menu director holds it. A new one replaces the last.
class PanelNotifications : public Component {
public:
    void Build();
    /// `newYPos` is a world height; `timeInScreen` the seconds at full opacity.
    void ShowNotification(std::string_view text, float newYPos = 0, float timeInScreen = 1);
    /// For a toast that speaks of something on the screen, such as a dialog's frame: it stands still just above
    /// `subject` and whatever stands out of its edges (a title plate, a close button), or below them when there is no
    /// room above, and is no wider. `subject` is read at once, not kept.
    void ShowNotificationClearOf(std::string_view text, const Node& subject, float timeInScreen = 1);

    Handle<Text> notificationText;
    Handle<CanvasGroup> notification;
    Handle<Node> notificationPos;

private:
    /// Writes the text and fades the toast in, then out.
    void Present(std::string_view text, float timeInScreen);
    /// Moves the toast up by `distance`, and takes it away once it has got there.
    void RiseBy(float distance);
    void FitToText();

    Tween notificationMoveTween;
    Tween notificationAlphaTween;
};

}  // namespace kolbrix
