/*
 * Turns identifiers of chests, clubs, stadiums and cards into asset paths, and hands back the
 * sprite or node made from each path. Art that has to exist goes through `Sprite::Load`, optional
 * art through `Sprite::Find`, and a template is looked up before it is copied. Apart from the flag
 * that `Initialize` sets, the loaders here keep no state, so each call builds its path anew.
 */
#include "core/ResourcesDirector.h"

#include <fmt/core.h>

#include "core/data/ChestData.h"
#include "core/data/ContentCheck.h"
#include "engine/Engine.h"
#include "engine/resources/Record.h"
#include "engine/scene/Templates.h"

namespace kolbrix {
namespace {

// Asks `Has` first, so that a kind without a template gives null; callers must test the result
// before they use it.
Node* InstantiateIfThere(const std::string& path, Node& parent) {
    return Service<Templates>().Has(path) ? &Instantiate(path, parent) : nullptr;
}

Sprite LoadEmblem(std::string_view idTeam, std::string_view variation) {
    // A new player has no club yet.
    if (idTeam.empty()) return {};
    // The club fills the [E] part and the variation the [V] part, so a club's two emblems differ
    // only in `Flat` or `Round`.
    return Sprite::Load(
        fmt::format("KolbrixDatabase/Emblems/[T]Team/[C]Emblem/[E]{}/[V]{}/[R]Emblem", idTeam, variation));
}

}  // namespace

// The flag is set only after the wait, so code that runs before the next frame still sees false.
Routine ResourcesDirector::Initialize() {
    co_await NextFrame();
    isBundlesLoaded = true;
}

// Numbers are padded to two digits: 3 asks for `ChestSlots/ChestSlot_03`, and 12 for
// `ChestSlots/ChestSlot_12`.
Node* ResourcesDirector::LoadChestSlot(int id, Node& parent) {
    return InstantiateIfThere(fmt::format("ChestSlots/ChestSlot_{:02}", id), parent);
}

Node* ResourcesDirector::LoadChestOpen(int id, Node& parent) {
    return InstantiateIfThere(fmt::format("ChestToOpen/Chest_{:02}", id), parent);
}

ChestData ResourcesDirector::LoadChestData() {
    ChestData chests;
    Record::ReadAsset(ContentFile::kChests, chests);
    return chests;
}

Sprite ResourcesDirector::LoadChestBase(Structs::ChestType chestType) {
    return Sprite::Load(fmt::format("ChestSprites/Chest{}Base", NameOf(chestType)));
}

Sprite ResourcesDirector::LoadChestTop(Structs::ChestType chestType) {
    return Sprite::Load(fmt::format("ChestSprites/Chest{}Top", NameOf(chestType)));
}

Sprite ResourcesDirector::LoadTeamCrest(std::string_view idTeam) {
    return LoadEmblem(idTeam, "Flat");
}

Sprite ResourcesDirector::LoadTeam(std::string_view idTeam) {
    return LoadEmblem(idTeam, "Round");
}

Sprite ResourcesDirector::LoadStadium(int idStadium) {
    return Sprite::Load(fmt::format("KolbrixDatabase/Stadium/[T]Stadium/[C]Division/Stadium_{:02}", idStadium));
}

// Text picks this overload and a whole number the one above, which reads another folder and treats
// missing art as a problem.
Sprite ResourcesDirector::LoadStadium(std::string_view idTeam) {
    return Sprite::Find(fmt::format("KolbrixDatabase/Stadium/[T]Stadium/[C]Stadium/[E]{}/[R]Stadium", idTeam));
}

Sprite ResourcesDirector::LoadChestTexture(int id) {
    return Sprite::Find(fmt::format("FullTextures/Chest/ChestTexture_{:02}", id));
}

Sprite ResourcesDirector::LoadBigCard(std::string_view card) {
    return Sprite::Find(fmt::format("FullTextures/BIG/{}", card));
}

Sprite ResourcesDirector::LoadOtherTexture(std::string_view textureName) {
    return Sprite::Find(fmt::format("FullTextures/{}", textureName));
}

// Any atlas but `UI` gives an empty sprite, whatever the name.
Sprite AtlasManager::GetSprite(Structs::AtlasTypes atlas, std::string_view name) {
    return atlas == Structs::AtlasTypes::UI ? Sprite::Load(name) : Sprite();
}

}  // namespace kolbrix
