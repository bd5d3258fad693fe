/*
 * Builds the pieces that several shop cards and dialogs have in common, so that they look alike.
 * The functions keep no state: they add nodes under the parent they are given and answer the parts
 * that the caller has to fill. The larger pieces are made of the smaller ones, as `CurrencyCard`
 * is of `Face`, `Showcase` and `Plate`.
 */
#include "shop/store/ShopKit.h"

#include "progression/chests/Celebration.h"

namespace kolbrix::shopkit {

void Face(Node& card, Vec2 size, Color color) {
    card.size = size;
    kit::Picture(card, "face", at::Fill(), "ShopCard", color);
}

Node& Showcase(Node& parent, const Box& box, Color light) {
    Node& stage = kit::Group(parent, "showcase", box);
    // Only the width of the box counts, so it should be square. Rays and glow reach a tenth beyond
    // it: a box of 252 gets light of 277.2.
    const float side = box.size.x;
    kit::Rays(stage, "rays", at::Size(side * 1.1F, side * 1.1F), light.WithAlpha(0.6F));
    kit::Picture(stage, "glow", at::Size(side * 1.1F, side * 1.1F), "FxGlow", light.WithAlpha(0.7F));
    // The goods have a group of their own so that the pulse moves the picture and leaves the light
    // behind it still.
    Node& goods = kit::Group(stage, "goods");
    kit::Pulse(goods, 1.035F, 1.3F);
    return goods;
}

TileParts ShowcaseTile(Node& parent, Color color) {
    Image& tile = kit::Picture(parent, "tile", at::Left(230, 0, 440, 436), "ShopCard", color);
    // The light of a 370 stage is 407 across, which stays within the tile of 440 by 436.
    return {tile, Showcase(tile.GetNode(), at::Center(0, 8, 370, 370))};
}

Node& Plate(Node& parent, std::string name, const Box& box) {
    return kit::Picture(parent, std::move(name), box, "Rounded", Color::Hex(0x261C72, 0.93F)).GetNode();
}

PushButton& PriceButton(Node& parent, const Box& box, std::string_view icon) {
    // The label starts empty; the caller writes the price into it.
    PushButton& button = kit::Button(parent, "buyButton", box, ButtonLook::Ok, {}, icon);
    button.label->GetNode().name = "labCost";
    return button;
}

PushButton& VideoButton(Node& parent, const Box& box) {
    return kit::Button(parent, "videoButton", box, ButtonLook::Free, "Button_Ad", "IconVideo");
}

CurrencyParts CurrencyCard(Node& card, Color color, std::string nameField, std::string_view icon, int rank) {
    constexpr int kFirstSparklingRank = 3;
    Face(card, kWideCard, color);
    Node& goods = Showcase(card, at::Left(150, -24, 252, 252));
    Image& picture = kit::Picture(goods, "iconImage", at::Fill());
    // Ranks start at 0, so packs 0, 1 and 2 stay plain and the fourth pack is the first with
    // twinkles.
    if (rank >= kFirstSparklingRank) celebration::Twinkles(goods, "twinkles", {220, 220}, 4);

    Text& name = kit::Label(card, std::move(nameField), at::TopBand(-48, 56, 26), kit::Heading(38).Upper());
    Node& plate = Plate(card, "amount", at::Right(-134, 22, 216, 146));
    kit::Picture(plate, "icon", at::Top(0, -42, 64, 64), icon);
    Text& amount = kit::Label(plate, "labReward", at::BottomBand(40, 60, 10), kit::Heading(48));
    // The last part is only a place, not a button: the caller adds the kind it needs there, for a
    // price or for a video.
    return {picture, name, amount, at::BottomRight(-148, 80, 272, 100)};
}

}  // namespace kolbrix::shopkit
