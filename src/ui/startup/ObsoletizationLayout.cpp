/*
 * Lays out the soft and the hard update prompt under the component's own node and leaves both
 * hidden until Init shows one. A shared helper makes the dialog, its texts and its badge, and
 * hands back the footer that takes the buttons. Both prompts get the download button; the soft one
 * has a button before it that declines.
 */
#include "ui/account/IllustratedDialog.h"
#include "ui/kit/PopIn.h"
#include "ui/startup/Obsoletization.h"

namespace kolbrix {
namespace {

/// `words` begins the keys of the prompt's three texts. Answers the row for its buttons.
Node& BuildPrompt(Node& prompt, const std::string& words, std::string_view badge) {
    kit::Shade(prompt);
    // The title's key is `words` with "Title" added: "Update_Soft" gives "Update_SoftTitle".
    const kit::DialogParts dialog = kit::Dialog(prompt, "dialog", at::Center(0, -16, 1280, 620), words + "Title");
    const auto inside = IllustratedDialog::Build(dialog.content, "IconBall", words);
    kit::Picture(inside.well, "badge", at::BottomRight(-88, 96, 150, 150), badge);
    kit::PopInWhenShown(dialog.frame);
    prompt.SetActive(false);
    return dialog.footer;
}

}  // namespace

void Obsoletization::Build() {
    const Box size = at::Size(400, kit::kDialogButton.y);
    // `size` is captured by reference, which holds because the lambda runs only within Build.
    const auto addDownload = [&](Node& footer) {
        kit::Button(footer, "downloadButton", size, ButtonLook::Ok, "Update_Download", "IconDownload")
            .OnClick(this, [] { Download(); });
    };

    obsoletizacionBlanda = kit::Group(GetNode(), "obsoletizacionBlanda");
    Node& softButtons = BuildPrompt(*obsoletizacionBlanda, "Update_Soft", "IconUpgrade");
    PushButton& later = kit::Button(softButtons, "noDownloadButton", size, ButtonLook::Neutral, "Button_NotNow");
    later.OnClick(this, &Obsoletization::NoDownload).soundTapType = UITools::SoundTapType::UIBack;
    addDownload(softButtons);

    obsoletizacionDura = kit::Group(GetNode(), "obsoletizacionDura");
    addDownload(BuildPrompt(*obsoletizacionDura, "Update_Hard", "IconWarning"));
}

}  // namespace kolbrix
