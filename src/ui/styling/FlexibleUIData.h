/*
 * Describes the skin as plain tables: text styles, matching faces for text meshes, and button
 * shapes with a sprite for each mode. Components search these tables by type and, for buttons,
 * then by mode. The tables are reached through Load as const data, so components share them and
 * copy what they need into their own text or image.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/text/Fonts.h"

namespace kolbrix {
// Named only by reference here, so a declaration is enough.
class Record;
}

namespace kolbrix::UITools {

KOLBRIX_ENUM(ButtonMode, Default, Confirm, Decline, Warning, Standard, Reward)
KOLBRIX_ENUM(SoundTapType, UIForward, UIBack)

/// The skin from which labels and buttons take their look, read from "FlexibleUIData". An engine service.
struct FlexibleUIData {
    // None makes a label keep its own look: it returns before any search.
    KOLBRIX_NESTED_ENUM(TEXT_TYPES, None, Head, Body, Title, Button, MinTitle, MinNumValue, Titlebold, Roundedfont,
                        Titleminsize, Bodybold, Titlesoftblue, PlayerTitle, Flowy, ButtonYellow, ItalicBlack, Heavy,
                        Notofont)
    KOLBRIX_NESTED_ENUM(BUTTON_TYPES, None, Rectangle, Round)
    KOLBRIX_NESTED_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
    KOLBRIX_NESTED_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

    /// Width and drop are fractions of the type size.
    struct OutlineMaterial {
        // A width of 0.05 at a type size of 40 gives an outline of 2.
        float width = 0;
        float drop = 0;
        Color color = kBlack;

        void Fields(Record& record);
    };

    struct TextFace {
        std::string name;
        TEXT_TYPES type = TEXT_TYPES::None;
        // The weight used unless `fontStyle` is one of the bold ones.
        FontWeight fontAsset = FontWeight::Black;
        // Italic alone changes nothing, and BoldAndItalic counts as Bold.
        FontStyle fontStyle = FontStyle::Normal;
        int fontSize = 0;
        int lineSpacing = 0;
        Color color;

        void Fields(Record& record);
    };

    struct FlexibleTextData : TextFace {
        // Lets a plain label shrink to fit; a text mesh instead has its node sized to the text.
        bool hasBestFit = false;
        // While false, `outlineMaterial` is not applied.
        bool hasOutline = false;
        OutlineMaterial outlineMaterial;

        void Fields(Record& record);
    };

    struct FlexibleTextMeshData : TextFace {
        bool autoSize = false;

        void Fields(Record& record);
    };

    struct FlexibleButtonProperties {
        ButtonMode buttonMode = ButtonMode::Default;
        std::string buttonSprite;
        // Simple fits the sprite inside the button with its proportions kept; the other types all
        // stretch it.
        ImageType imageType = ImageType::Simple;

        void Fields(Record& record);
    };

    struct FlexibleButtonData {
        std::string name;
        BUTTON_TYPES type = BUTTON_TYPES::None;
        // Decides whether the button's text node is active.
        bool hasText = false;
        // The first entry with the button's mode is taken.
        std::vector<FlexibleButtonProperties> buttonProperties;

        void Fields(Record& record);
    };

    /// The game's one skin.
    static const FlexibleUIData& Load();

    // The order matters: an entry's position also picks its face in `flexibleUITextMesh`.
    std::vector<FlexibleTextData> flexibleUIText;
    /// Entry by entry the same styles as `flexibleUIText`.
    std::vector<FlexibleTextMeshData> flexibleUITextMesh;
    // The first shape of a type is taken, so a second one of that type would have no effect.
    std::vector<FlexibleButtonData> flexibleUIButtons;

    void Fields(Record& record);
};

}  // namespace kolbrix::UITools
