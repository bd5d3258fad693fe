#pragma once

#include "ui/kit/Kit.h"

namespace kolbrix {

/// The layout that the stand-ins' two sheets share: a picture on the left, room for words on the
/// right with a note that this is only a test under them, Cancel, and a button that goes ahead.
struct SheetLayout {
    /// `acceptName` is the node name of the button that goes ahead.
    static SheetLayout Build(Node& root, std::string_view titleKey, std::string_view noteKey, std::string acceptName,
                             std::string_view acceptKey);

    /// Over the whole screen, behind the sheet.
    Image& shade;
    Image& picture;
    Node& words;
    PushButton& cancel;
    PushButton& accept;
};

}  // namespace kolbrix
