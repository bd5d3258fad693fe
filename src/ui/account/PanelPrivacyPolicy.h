#pragma once

#include <string>

#include "ui/panels/PanelTransitions.h"

namespace kolbrix {

class Image;
class PushButton;
class Text;
class Toggle;

/// A first-run screen of privacy and terms, whose play button is blocked until the terms are accepted. The menu owns
/// it; no flow of the game opens it at present.
class PanelPrivacyPolicy : public LazyPanel<PanelPrivacyPolicy> {
public:
    static constexpr const char* kName = "PanelPrivacyPolicy";
    static Node& Parent();

    void Build();
    void OnUpdate();
    static void OnClickPrivacy();
    static void OnClickTerms();
    void OnClickPlay();

    /// The policy's HTML without its tags, but for "<b>" and "</b>" around what is strong.
    static std::string PlainPolicy(std::string html);

    Handle<PushButton> playButton;
    Handle<Image> playImage;
    /// Shows our own summary; the league's text is behind the privacy button.
    Handle<Text> privacyPolicyText;
    Handle<Toggle> termsCheck;
    Handle<Toggle> infoCheck;
    Handle<Text> consentText;

private:
    void OnEnable() override;
};

}  // namespace kolbrix
