#pragma once

#include <string>

#include "ui/kit/Kit.h"

namespace kolbrix {

/// The inside of the dialogs about the account and the game's version: a lit picture on the left, and beside it a
/// heading over a text.
struct IllustratedDialog {
    /// The texts' keys are `words` + "Heading" and `words` + "Text". `spare` is the height left free under them, a
    /// little apart from the text.
    static IllustratedDialog Build(Node& content, std::string_view sprite, const std::string& words, float spare = 0);

    /// The picture's panel, as high as the paper.
    Node& well;
    Image& picture;
    Text& text;
    Node& below;
};

}  // namespace kolbrix
