#pragma once

#include "core/data/Structs.h"
#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
struct Box;

/// A closed chest of any kind, in a square box: `parent.Instantiate<ChestPicture>(name, box).Show(kind)`. The chest
/// stands on the bottom of the box and leaves some room above for the grander lids.
class ChestPicture : public Component {
public:
    void Build(const Box& box);
    void Show(Structs::ChestType chestType);

    Handle<Image> chestBase;
    Handle<Image> chestTop;
};

}  // namespace kolbrix
