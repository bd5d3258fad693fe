/*
 * Fills the shared layout for a purchase: it keeps handles to the picture, product and price,
 * which StoreSheet::Refresh fills later, and ties the two buttons to Cancel and Buy.
 */
#include "app/standins/SheetLayout.h"
#include "app/standins/StoreSheet.h"

namespace kolbrix {

void StoreSheet::Build() {
    const auto sheet = SheetLayout::Build(GetNode(), "StandIn_StoreTitle", "StandIn_StoreNote", "buy", "StandIn_Buy");
    picture = sheet.picture;
    product = kit::Label(sheet.words, "product", at::TopBand(-48, 80), kit::Strong(56).In(palette::kInk).Left());
    price = kit::Label(sheet.words, "price", at::BottomBand(76, 120), kit::Heading(92).In(palette::kGreen).Left());
    sheet.cancel.OnClick(this, [] { Cancel(); });
    sheet.accept.OnClick(this, [] { Buy(); });
}

}  // namespace kolbrix
