/*
 * Makes two hidden dialogs on the menu's canvas, an invitation to register and a welcome gift,
 * from the same parts. BuildDialog supplies shade, frame and cross, IllustratedDialog the picture
 * and texts, and AddBenefit the rows beneath. Each panel's node is stored in the director before
 * it is filled, because the builders work on it through that handle. The gift's image and three
 * portraits are handed to the director as well.
 */
#include "services/account/WebViewFlow.h"
#include "ui/account/IllustratedDialog.h"
#include "ui/account/RegistrationPanels.h"
#include "ui/kit/PopIn.h"
#include "ui/menu/MenuDirector.h"

namespace kolbrix {
namespace {

// The height of a row together with the gap of 12 after it, so a list's room is the number of rows
// times this.
constexpr float kBenefitHeight = 108;

/// Fills `panel` with a dialog over a shade, whose cross hides it.
kit::DialogParts BuildDialog(Node& panel, Vec2 size, std::string_view titleKey) {
    panel.SetActive(false);
    kit::Shade(panel);
    const kit::DialogParts dialog = kit::Dialog(panel, "dialog", at::Center(0, -16, size.x, size.y), titleKey);
    kit::PopInWhenShown(dialog.frame);
    // The handler keeps a reference to the panel and is bound to it as its owner, as are the other
    // buttons that hide it.
    kit::CloseButton(dialog).OnClick(&panel, [&panel] { panel.SetActive(false); });
    return dialog;
}

void AddBenefit(Node& list, std::string_view icon, std::string_view key) {
    // The width is read from the list now, so the list must have its place before rows are added.
    // A row is 108 - 12 = 96 high.
    const Box size = at::Size(list.GetRect().Size().x, kBenefitHeight - 12);
    Node& row = kit::Picture(list, "benefit", size, "Rounded", palette::kMist.WithAlpha(0.45F)).GetNode();
    kit::Picture(row, "icon", at::Left(58, 0, 80, 80), icon);
    kit::Caption(row, "label", at::Fill(116, 4, 16, 4), kit::Body(34).Left(), key);
}

void BuildInvitation(Node& panel) {
    // Above whatever else pops up at the start.
    panel.sortingOrder = layer::kPopup + 1;
    const kit::DialogParts dialog = BuildDialog(panel, {1480, 830}, "Register_Title");
    // Three rows reserve 324 under the text; they fill 3 * 96 + 2 * 12 = 312 of it.
    const auto inside = IllustratedDialog::Build(dialog.content, "LeagueLogo", "Invitation_", 3 * kBenefitHeight);
    kit::Picture(inside.well, "gift", at::BottomRight(-104, 112, 210, 210), "Gift").GetNode().rotation = -10;
    Node& list = kit::Column(inside.below, "benefits", at::Fill(), 12).GetNode();
    AddBenefit(list, "IconStar", "Invitation_Gift");
    AddBenefit(list, "IconShield", "Invitation_Backup");
    AddBenefit(list, "IconSwap", "Invitation_Devices");

    const Box size = at::Size(440, kit::kDialogButton.y);
    PushButton& later = kit::Button(dialog.footer, "laterButton", size, ButtonLook::Neutral, "Button_NotNow");
    // Does the same as the cross, but with the sound for going back.
    later.OnClick(&panel, [&panel] { panel.SetActive(false); }).soundTapType = UITools::SoundTapType::UIBack;
    kit::Button(dialog.footer, "registerButton", size, ButtonLook::Play, "Register_Button", "IconAccount")
        .OnClick(&panel, [] { WebViewFlow::Registrarse(); });
}

/// Answers the image for the footballer.
Image& BuildGift(Node& panel) {
    // It announces the reveals that wait beneath it.
    panel.sortingOrder = layer::kReward + 1;
    const kit::DialogParts dialog = BuildDialog(panel, {1400, 760}, "Welcome_Title");
    // No sprite is named here; the image is returned so that the director can hold it.
    const auto inside = IllustratedDialog::Build(dialog.content, {}, "Welcome_", 2 * kBenefitHeight);
    inside.picture.GetNode().name = "jugador";
    // Replaces the centred square from IllustratedDialog: the footballer fills the well up to a
    // margin of 20.
    at::Fill(20).ApplyTo(inside.picture.GetNode());
    Node& list = kit::Column(inside.below, "benefits", at::Fill(), 12).GetNode();
    AddBenefit(list, "IconStar", "Welcome_Star");
    AddBenefit(list, "Gift", "Welcome_Chest");
    kit::Button(dialog.footer, "collectButton", at::Size(440, kit::kDialogButton.y), ButtonLook::Ok, "Chest_Collect")
        .OnClick(&panel, [&panel] { panel.SetActive(false); });
    return inside.picture;
}

}  // namespace

void BuildRegistrationPanels(MenuDirector& director) {
    director.panelRegistro = kit::Group(*director.canvasRectTransform, "panelRegistro");
    BuildInvitation(*director.panelRegistro);
    director.panelRegalo = kit::Group(*director.canvasRectTransform, "panelRegalo");
    director.jugador = BuildGift(*director.panelRegalo);
    // Loaded once while the menu is built and kept in the director's fields beside the image.
    director.spriteRMA = Sprite::Load("Portraits/RMA");
    director.spriteBAR = Sprite::Load("Portraits/BAR");
    director.otro = Sprite::Load("Portraits/Other");
}

}  // namespace kolbrix
