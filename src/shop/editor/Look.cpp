/*
 * Translates between a footballer's record, which holds texts, and the variant numbers an editor
 * works with. Of and WriteTo walk the same kLookFields and choose between colour names and part
 * codes in the same way, so a change to one needs its counterpart in the other.
 */
#include "shop/editor/Look.h"

#include <array>

#include "core/Lists.h"
#include "core/data/PlayerInfo.h"
#include "core/util/VossbergUtils.h"
#include "engine/text/Unicode.h"

namespace kolbrix {
namespace {

using Structs::ItemTypes;

/// In the order of `ItemTypes`.
constexpr std::array kIndexOfKind{&Look::skinColorIndex, &Look::hairColorIndex, &Look::hairIndex,    &Look::headIndex,
                                  &Look::eyesColorIndex, &Look::eyesIndex,      &Look::noseIndex,    &Look::mouthIndex,
                                  &Look::beardIndex,     &Look::footIndex,      &Look::glassesIndex, &Look::hatIndex};

/// A record holds a colour by its name and any other part by its code. Null for those.
const std::vector<EnumEntry>* ColorNames(ItemTypes kind) {
    switch (kind) {
        case ItemTypes::SkinColor: return &EnumEntries<Structs::SkinTypes>();
        case ItemTypes::HairColor: return &EnumEntries<Structs::HairColorTypes>();
        case ItemTypes::EyesColor: return &EnumEntries<Structs::EyesColorTypes>();
        default: return nullptr;
    }
}

}  // namespace

// The kind's number is the position in kIndexOfKind, so a reordered enum without a reordered table
// would silently change the wrong part.
int& Look::operator[](ItemTypes kind) {
    return this->*At(kIndexOfKind, ToInt(kind));
}

Look Look::Of(const PlayerInfo& player) {
    Look look;
    for (const auto& [kind, text] : kLookFields) {
        const auto* names = ColorNames(kind);
        // Kinds outside kLookFields keep the defaults of Look.
        look[kind] = (names ? EnumValue(*names, player.*text) : Structs::VariantOf(player.*text)).value_or(0);
    }
    return look;
}

void Look::WriteTo(PlayerInfo& player) const {
    for (const auto& [kind, text] : kLookFields) {
        const auto* names = ColorNames(kind);
        // The subscript operator is not const, so the lookup is repeated here.
        const int variant = this->*At(kIndexOfKind, ToInt(kind));
        player.*text = names ? EnumName(*names, variant) : Structs::PartCode(variant);
    }
}

bool Look::CanGoWithout(ItemTypes kind) {
    return kind == ItemTypes::Hair || kind == ItemTypes::Beard || kind == ItemTypes::Glasses || kind == ItemTypes::Hat;
}

// Each space gives its own '_': "del Ána B." becomes "del_Ána_B", then "del_ana_b".
std::string AdminKey(std::string name) {
    std::ranges::replace(name, ' ', '_');
    std::erase(name, '.');
    return ChangeCase(VossbergUtils::RemoveDiacritics(name), LetterCase::Lower);
}

}  // namespace kolbrix
