#include "app/standins/SignOnSheet.h"

#include "app/standins/SheetLayout.h"
#include "platform/Platform.h"
#include "platform/standins/StandIns.h"

namespace kolbrix {

void SignOnSheet::Build() {
    const auto sheet =
        SheetLayout::Build(GetNode(), "StandIn_SignOnTitle", "StandIn_SignOnNote", "signIn", "StandIn_SignIn");
    // The league's page takes the screen, as a browser tab does: nothing of the game's stands out around it.
    sheet.shade.color.a = 1;
    sheet.picture.SetSprite("LeagueLogo");
    kit::Caption(sheet.words, "heading", at::TopBand(-44, 76), kit::Strong(54).In(palette::kInk).Left(),
                 "StandIn_SignOnHeading");
    kit::Caption(sheet.words, "text", at::Fill(0, 90, 0, 4), kit::Body(36).In(palette::kFadedInk).Left().Top(),
                 "StandIn_SignOnText");
    sheet.cancel.OnClick(this, [] { Platform::Get().standIns.signOnTab.Dismiss(); });
    sheet.accept.OnClick(this, [] { Platform::Get().standIns.signOnTab.SignIn(); });
}

}  // namespace kolbrix
