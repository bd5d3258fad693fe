#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

class PushButton;
class Text;

/// The modal message box. Anyone asks through `ShowMsg`, with translated texts; every enabled box shows the message,
/// in place of any it was showing. An action that uses `this` must be wrapped in `Guard`.
class PanelCustomMessage : public Component {
public:
    using DelegateHandlerString = Event<const std::string&, const std::string&, const std::string&, const std::string&,
                                        const Action&, const Action&, const Action&>;
    static inline DelegateHandlerString OnShowMsg;

    /// With one button.
    static void ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonOk,
                        const Action& buttonInCallback = {});
    /// With two, and a cross if there is an action for it.
    static void ShowMsg(const std::string& msg, const std::string& header, const std::string& labelButtonYes,
                        const std::string& labelButtonNo, const Action& buttonInCallback,
                        const Action& buttonOutCallback, const Action& buttonCloseCallback);

    /// Whether an enabled box is showing a message, which a new one would replace.
    static bool IsShowing() { return ShownDialog() != nullptr; }
    /// The frame of the box that is showing a message, if one is.
    static const Node* ShownDialog();

    void Build();
    void ButtonActionYes() { Answer(currentCallbackIn); }
    void ButtonActionNo() { Answer(currentCallbackOut); }
    void ButtonActionClose() { Answer(currentCallbackClose); }

    Handle<Node> panel;
    Handle<Node> dialog;
    Handle<Text> title;
    Handle<Text> message;
    Handle<PushButton> okButton;
    Handle<PushButton> yesButton;
    Handle<PushButton> noButton;
    Handle<PushButton> closeButton;
    Handle<Text> okText;
    Handle<Text> yesText;
    Handle<Text> noText;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Asks every enabled box whether it is showing a message.
    static inline Event<const Node*&> OnAskShowing;

    void ShowMsgListener(const std::string& msg, const std::string& header, const std::string& labelYes,
                         const std::string& labelNo, const Action& actionIn, const Action& actionOut,
                         const Action& actionClose);
    /// Takes a copy: the action may show the next message, which replaces the stored ones.
    void Answer(Action action);

    Action currentCallbackIn;
    Action currentCallbackOut;
    Action currentCallbackClose;
};

}  // namespace kolbrix
