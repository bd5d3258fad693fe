/*
 * Builds the toast's nodes hidden and sizes its pill to the text.
 */
#include "ui/kit/Kit.h"
#include "ui/panels/PanelNotifications.h"

namespace kolbrix {
namespace {

constexpr float kMargin = 56;
constexpr float kWidest = 1700;

}  // namespace

void PanelNotifications::Build() {
    at::Fill().ApplyTo(GetNode());
    GetNode().sortingOrder = layer::kToast;
    // An empty node: `ShowNotification` reads its x and takes the height from its caller.
    notificationPos = kit::Group(GetNode(), "notificationPos", at::Size(0, 0));
    Node& toast = kit::Picture(GetNode(), "notification", at::Size(kWidest, 108), "Pill").GetNode();
    notification = toast.Add<CanvasGroup>();
    notificationText = kit::Label(toast, "notificationText", at::Fill(kMargin, 0, kMargin, 0), kit::Heading(48));
    toast.SetActive(false);
}

void PanelNotifications::FitToText() {
    // A text 500 wide gives 500 + 2 * 56 = 612; one of 1600 would give 1712 and is held to 1700.
    notification->GetNode().size.x = std::min(notificationText->PreferredSize().x + 2 * kMargin, kWidest);
}

}  // namespace kolbrix
