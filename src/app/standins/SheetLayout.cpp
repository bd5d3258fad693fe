#include "app/standins/SheetLayout.h"

namespace kolbrix {

SheetLayout SheetLayout::Build(Node& root, std::string_view titleKey, std::string_view noteKey, std::string acceptName,
                               std::string_view acceptKey) {
    Image& shade = kit::Shade(root);
    const kit::DialogParts dialog = kit::Dialog(root, "dialog", at::Center(0, -16, 1180, 640), titleKey);

    Node& well = kit::Picture(dialog.content, "well", at::Left(170, 0, 340, 340), "Panel").GetNode();
    kit::Rays(well, "rays", at::Center(0, 6, 320, 320));
    // Made without a sprite, and returned so that the caller can choose one.
    Image& picture = kit::Picture(well, "picture", at::Center(0, 8, 270, 270));

    Node& column = kit::Group(dialog.content, "column", at::Fill(380, 14, 0, 14));
    // Left empty for the caller to fill; the inset of 104 keeps its content clear of the note,
    // which is 88 high.
    Node& words = kit::Group(column, "words", at::Fill(0, 0, 0, 104));
    Node& note =
        kit::Picture(column, "note", at::BottomBand(46, 88), "Rounded", palette::kMist.WithAlpha(0.5F)).GetNode();
    kit::Picture(note, "icon", at::Left(48, 0, 60, 60), "IconInfo");
    kit::Caption(note, "label", at::Fill(92, 4, 16, 4), kit::Body(30).Left(), noteKey);

    const Box button = at::Size(kit::kDialogButton.x, kit::kDialogButton.y);
    PushButton& cancel = kit::Button(dialog.footer, "cancel", button, ButtonLook::Decline, "StandIn_Cancel");
    cancel.soundTapType = UITools::SoundTapType::UIBack;
    // The order here must follow the order of SheetLayout's members.
    return {shade, picture, words, cancel,
            kit::Button(dialog.footer, std::move(acceptName), button, ButtonLook::Ok, acceptKey)};
}

}  // namespace kolbrix
