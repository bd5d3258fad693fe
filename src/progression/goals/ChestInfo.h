#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;
struct Box;

/// A card that tells what a kind of chest holds at the player's stadium. The screen that shows it owns it:
/// `parent.Instantiate<ChestInfo>(name, box).Setup(kind)`.
class ChestInfo : public Component {
public:
    /// The box to give it; scale its node for another size.
    static constexpr Vec2 kSize{420, 560};

    void Build(const Box& box);
    /// Also shows the card.
    void Setup(Structs::ChestType chestType);

    Handle<Text> chestName;
    /// Empty, and centred behind the chest: a place for the owner's glows.
    Handle<Node> backlight;
    Handle<Image> chestBase;
    Handle<Image> chestTop;
    Handle<Node> coinsBack;
    Handle<Text> goldAmount;

    // Each icon carries its amount.
    Handle<Node> commonIcon;
    Handle<Text> commonAmount;
    Handle<Node> rareIcon;
    Handle<Text> rareAmount;
    Handle<Node> epicIcon;
    Handle<Text> epicAmount;
    Handle<Node> legendaryIcon;
    Handle<Text> legendaryAmount;
    Handle<Node> powerUpIcon;
    Handle<Text> powerUpAmount;
};

}  // namespace kolbrix
