// The pieces that the shop's cards and dialogs share. For layout files.
#pragma once

#include "ui/kit/Kit.h"

namespace kolbrix::shopkit {

/// A page has room for five tall cards, six wide ones or two large ones.
inline constexpr Vec2 kTallCard{312, 770};
inline constexpr Vec2 kWideCard{528, 378};
inline constexpr Vec2 kLargeCard{800, 770};

/// Gives `card` its size and a face of that colour.
void Face(Node& card, Vec2 size, Color color);
/// A square stage of light, for a picture that is added to the answer and floats on it.
Node& Showcase(Node& parent, const Box& box, Color light = kWhite);

struct TileParts {
    Image& tile;
    Node& goods;
};
/// The same on a tile of its own, at the left of a dialog's paper.
TileParts ShowcaseTile(Node& parent, Color color);

/// A dark plate for words on a card.
Node& Plate(Node& parent, std::string name, const Box& box);

/// A button whose label is called `labCost`.
PushButton& PriceButton(Node& parent, const Box& box, std::string_view icon = "IconGem");
PushButton& VideoButton(Node& parent, const Box& box);

struct CurrencyParts {
    Image& iconImage;
    Text& name;
    Text& labReward;
    Box button;
};
/// A wide card for an amount of gold or gems. `rank` counts from 0 for the smallest pack; the larger ones shine more.
CurrencyParts CurrencyCard(Node& card, Color color, std::string nameField, std::string_view icon, int rank);

}  // namespace kolbrix::shopkit
