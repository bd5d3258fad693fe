#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Node.h"

namespace kolbrix {

class Image;
class Text;
struct Box;

/// The widgets that say what a chest is and holds, which its card and its confirmation both have.
class ChestContents {
public:
    Handle<Text> chestName;
    Handle<Image> chestBase;
    Handle<Image> chestTop;
    /// The line of the gold.
    Handle<Image> coinsBack;
    Handle<Text> goldAmount;
    // Each amount is a child of its icon.
    Handle<Image> commonIcon;
    Handle<Text> commonAmount;
    Handle<Image> rareIcon;
    Handle<Text> rareAmount;
    Handle<Image> epicIcon;
    Handle<Text> epicAmount;
    Handle<Image> legendaryIcon;
    Handle<Text> legendaryAmount;
    Handle<Image> powerUpIcon;
    Handle<Text> powerUpAmount;

protected:
    static Color ColorOf(Structs::ChestType chestType);
    /// The chest fills `stage`. The list under `parent` is 272 by 200 at a scale of 1.
    void BuildContents(Node& stage, Node& parent, Vec2 listPosition, float listScale);
    /// As the chest is at the stadium that the player has reached.
    void ShowContents(Structs::ChestType chestType, bool withPowerUpRange);
};

}  // namespace kolbrix
