#include "ui/kit/Kit.h"
#include "ui/startup/Obsoletization.h"

namespace kolbrix {
namespace {

/// `words` begins the keys of the prompt's three texts. Answers the row for its buttons.
Node& BuildPrompt(Node& prompt, const std::string& words, std::string_view badge) {
    kit::Shade(prompt);
    const kit::DialogParts dialog = kit::Dialog(prompt, "dialog", at::Center(0, -16, 1240, 660), words + "Title");

    Node& well = kit::Picture(dialog.content, "well", at::Left(180, 0, 360, 360), "Panel").GetNode();
    kit::Rays(well, "rays", at::Center(0, 6, 340, 340));
    kit::Pulse(kit::Picture(well, "ball", at::Center(-10, 20, 250, 250), "IconBall").GetNode(), 1.05F);
    kit::Picture(well, "badge", at::BottomRight(-92, 100, 150, 150), badge);

    Node& column = kit::Group(dialog.content, "column", at::Fill(404, 20, 0, 10));
    kit::Caption(column, "heading", at::TopBand(-44, 80), kit::Strong(54).In(palette::kInk).Left(), words + "Heading");
    kit::Caption(column, "text", at::Fill(0, 100, 0, 0), kit::Body(38).In(palette::kFadedInk).Left().Top(),
                 words + "Text");
    prompt.SetActive(false);
    return dialog.footer;
}

}  // namespace

void Obsoletization::Build() {
    const Box size = at::Size(400, kit::kDialogButton.y);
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
