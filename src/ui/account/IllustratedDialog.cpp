/*
 * Divides a dialog's content into a picture panel on the left and a text column that takes the
 * remaining width. The sizes are read from the content's rectangle once, during Build, so it must
 * have its size by then.
 */
#include "ui/account/IllustratedDialog.h"

#include <algorithm>

namespace kolbrix {

IllustratedDialog IllustratedDialog::Build(Node& content, std::string_view sprite, const std::string& words,
                                           float spare) {
    constexpr float kWidestWell = 480;
    constexpr float kGap = 44;
    const float height = content.GetRect().Size().y - 16;
    // Square up to 480: a content 416 high gives 400 by 400, while one 616 high gives 480 by 600
    // and starts the column at 524.
    const float width = std::min(height, kWidestWell);

    Node& well = kit::Picture(content, "well", at::Left(width / 2, -4, width, height), "Panel").GetNode();
    kit::Rays(well, "rays", at::Center(0, 6, width - 20, width - 20));
    Image& picture = kit::Picture(well, "picture", at::Center(0, 10, width * 0.74F, width * 0.74F), sprite);
    kit::Pulse(picture.GetNode(), 1.04F);

    Node& column = kit::Group(content, "column", at::Fill(width + kGap, 16, 0, 8));
    kit::Caption(column, "heading", at::TopBand(-40, 80), kit::Strong(54).In(palette::kInk).Left(), words + "Heading");
    // Apart from what goes beneath, however many lines the words take.
    constexpr float kWordsGap = 24;
    // With 110 to spare the text ends 134 above the bottom; with 0 it may use the whole column.
    const float wordsEnd = spare > 0 ? spare + kWordsGap : 0;
    Text& text = kit::Caption(column, "text", at::Fill(0, 92, 0, wordsEnd),
                              kit::Body(36).In(palette::kFadedInk).Left().Top(), words + "Text");
    return {well, picture, text, kit::Group(column, "below", at::BottomBand(spare / 2, spare))};
}

}  // namespace kolbrix
