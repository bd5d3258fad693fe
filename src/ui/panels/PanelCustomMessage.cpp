/*
 * Carries a message from a static call to the boxes on screen through the `OnShowMsg` event, so a
 * caller needs no pointer to a box. Each listening box fills in its texts, keeps the three actions
 * and turns its panel on. A click on a button closes the panel and runs the matching action.
 * `ShownDialog` goes the other way: it casts a null pointer by reference for a box to fill in.
 */
#include "ui/panels/PanelCustomMessage.h"

#include "ui/kit/PushButton.h"

namespace kolbrix {

void PanelCustomMessage::ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonOk,
                                 const Action& buttonInCallback) {
    // The empty "no" label is what makes the listener choose the one-button form, and the empty
    // close action hides the cross.
    OnShowMsg.Cast(msg, header, labelButtonOk, "", buttonInCallback, {}, {});
}

void PanelCustomMessage::ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonYes,
                                 const std::string& labelButtonNo, const Action& buttonInCallback,
                                 const Action& buttonOutCallback, const Action& buttonCloseCallback) {
    OnShowMsg.Cast(msg, header, labelButtonYes, labelButtonNo, buttonInCallback, buttonOutCallback,
                   buttonCloseCallback);
}

const Node* PanelCustomMessage::ShownDialog() {
    const Node* shown = nullptr;
    OnAskShowing.Cast(shown);
    return shown;
}

void PanelCustomMessage::Awake() {
    okButton->OnClick(this, &PanelCustomMessage::ButtonActionYes);
    yesButton->OnClick(this, &PanelCustomMessage::ButtonActionYes);
    noButton->OnClick(this, &PanelCustomMessage::ButtonActionNo);
    closeButton->OnClick(this, &PanelCustomMessage::ButtonActionClose);
}

void PanelCustomMessage::OnEnable() {
    Listen(OnShowMsg, &PanelCustomMessage::ShowMsgListener);
    // The first showing box to answer wins; later ones leave the pointer as it is.
    Listen(OnAskShowing, [this](const Node*& shown) {
        if (!shown && panel->IsActive()) shown = dialog.Get();
    });
}

void PanelCustomMessage::ShowMsgListener(const std::string& msg, const std::string& header, const std::string& labelYes,
                                         const std::string& labelNo, const Action& actionIn, const Action& actionOut,
                                         const Action& actionClose) {
    // With "Yes" and "No" the pair of buttons shows; with an empty `labelNo` only `okButton` does,
    // and `labelYes` goes on it.
    const bool isQuestion = !labelNo.empty();
    okButton->SetActive(!isQuestion);
    yesButton->SetActive(isQuestion);
    noButton->SetActive(isQuestion);
    closeButton->SetActive(static_cast<bool>(actionClose));
    (isQuestion ? yesText : okText)->SetText(labelYes);
    noText->SetText(labelNo);
    title->SetText(header);
    message->SetText(msg);
    currentCallbackIn = actionIn;
    currentCallbackOut = actionOut;
    currentCallbackClose = actionClose;
    panel->SetActive(true);
}

void PanelCustomMessage::Answer(Action action) {
    // Closed before the action runs: an action that calls `ShowMsg` turns the panel on again, and
    // closing afterwards would hide that new message.
    panel->SetActive(false);
    if (action) action();
}

}  // namespace kolbrix
