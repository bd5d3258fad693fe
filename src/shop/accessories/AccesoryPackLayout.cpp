/*
 * Builds the nodes of the card and of the dialog, and keeps handles to the parts that their Setup
 * methods fill later. Build must therefore run before Setup on either of them.
 */
#include "shop/accessories/AccesoryPack.h"
#include "shop/accessories/AccesoryPreview.h"
#include "shop/store/ShopKit.h"

namespace kolbrix {

void AccesoryPack::Build(int slot) {
    constexpr std::array kColors{Color::Hex(0x3FD0B0), Color::Hex(0x3FA9FF), Color::Hex(0xD071FF),
                                 Color::Hex(0xFF6B7D), Color::Hex(0xFFB52E), Color::Hex(0x3FA9FF)};
    Node& card = GetNode();
    // There are six colours, so `at` accepts slots 0 to 5 and throws on any other.
    shopkit::Face(card, shopkit::kWideCard, kColors.at(static_cast<std::size_t>(slot)));
    // The whole card and its price button lead to the same OnClick.
    kit::TapArea(card, "cardButton", at::Fill()).OnClick(this, &AccesoryPack::OnClick);
    preview = shopkit::Showcase(card, at::Left(148, 0, 270, 270)).Instantiate<AccesoryPreview>("preview", 232.0F);
    preview->GetNode().position.y = -8;

    Node& plate = shopkit::Plate(card, "plate", at::Right(-134, 54, 216, 208));
    kindIcon_ = kit::Picture(plate, "kindIcon", at::Top(0, -54, 84, 84));
    accesoryName = kit::Label(plate, "accesoryName", at::BottomBand(56, 96, 10), kit::Heading(32).Wrapped());
    buyButton = shopkit::PriceButton(card, at::BottomRight(-148, 80, 272, 100)).OnClick(this, &AccesoryPack::OnClick);
    // These are the button's own label and icon, so the price that Setup writes appears on the
    // button.
    labCost = buyButton->label;
    iconCost = buyButton->icon;
    // Setup does not activate the card, so showing it is left to the caller.
    SetActive(false);
}

void BuyAccesoryPanel::Build() {
    const kit::DialogParts dialog = BuildFrame({1120, 720}, "Accesorios");
    accesoryName = dialog.title;
    accesoryName->GetNode().name = "accesoryName";
    costText = buyButton->label;
    costText->GetNode().name = "costText";
    buyButton->OnClick(this, &BuyAccesoryPanel::BuyAccesory);

    preview =
        shopkit::ShowcaseTile(dialog.content, palette::kBlue).goods.Instantiate<AccesoryPreview>("preview", 290.0F);
    preview->GetNode().position.y = -14;
    kit::Picture(dialog.content, "icon", at::Right(-264, 112, 140, 140), "IconEdit");
    kit::Caption(dialog.content, "caption", at::Right(-264, -76, 480, 210), kit::Body(38), "Shop_AccessoryPitch");
}

}  // namespace kolbrix
