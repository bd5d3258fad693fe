/*
 * Stacks a chest's base and lid as two pictures filling the same box, so that their sprites line
 * up while the lid can still move alone.
 */
#include "progression/chests/ChestPicture.h"

#include "core/ResourcesDirector.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

void ChestPicture::Build(const Box& box) {
    box.ApplyTo(GetNode());
    chestBase = kit::Picture(GetNode(), "chestBase", at::Fill());
    chestTop = kit::Picture(GetNode(), "chestTop", at::Fill());
}

void ChestPicture::Show(Structs::ChestType chestType) {
    chestBase->sprite = ResourcesDirector::LoadChestBase(chestType);
    chestTop->sprite = ResourcesDirector::LoadChestTop(chestType);
}

}  // namespace kolbrix
