/*
 * Translates between the shared enumerations and what other code needs from them: the chest or
 * token pool behind a reward, the number of variants of a wardrobe kind, and the text code of a
 * part. The functions are stateless, and PartCode and VariantOf undo each other.
 */
#include "core/data/Structs.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>

namespace kolbrix::Structs {

std::optional<ChestType> ChestOf(RewardType reward) {
    switch (reward) {
        case RewardType::FreeChest: return ChestType::Free;
        case RewardType::PlayersChest: return ChestType::Players;
        case RewardType::LegendaryChest: return ChestType::Legendary;
        case RewardType::TeamChest: return ChestType::Team;
        case RewardType::PowerUpChest: return ChestType::PowerUp;
        case RewardType::VideosChest: return ChestType::Videos;
        // The goal chests have no reward of their own, so no reward leads to Goals1, Goals2 or
        // Goals3.
        default: return std::nullopt;
    }
}

std::optional<CardRarity> TokenRarityOf(RewardType reward) {
    switch (reward) {
        case RewardType::CommonTokens: return CardRarity::Common;
        case RewardType::RareTokens: return CardRarity::Rare;
        case RewardType::EpicTokens: return CardRarity::Epic;
        case RewardType::LegendaryTokens: return CardRarity::Legendary;
        default: return std::nullopt;
    }
}

int VariantCount(ItemTypes kind) {
    switch (kind) {
        case ItemTypes::SkinColor: return EnumCount<SkinTypes>();
        case ItemTypes::HairColor: return EnumCount<HairColorTypes>();
        case ItemTypes::Hair: return EnumCount<HairTypes>();
        case ItemTypes::Head: return EnumCount<HeadTypes>();
        case ItemTypes::EyesColor: return EnumCount<EyesColorTypes>();
        case ItemTypes::Eyes: return EnumCount<EyesTypes>();
        case ItemTypes::Nose: return EnumCount<NoseTypes>();
        case ItemTypes::Mouth: return EnumCount<MouthTypes>();
        case ItemTypes::Beard: return EnumCount<BeardTypes>();
        case ItemTypes::Shoes: return EnumCount<ShoesTypes>();
        case ItemTypes::Glasses: return EnumCount<GlassesTypes>();
        case ItemTypes::Hat: return EnumCount<HatTypes>();
    }
    // Each named kind returns above, so this answers for a number outside the enumeration.
    return 0;
}

std::string PartCode(int variant) {
    // Three digits are a minimum, filled with zeros: variant 24 gives "025".
    return fmt::format("{:03}", variant + 1);
}

std::optional<int> VariantOf(std::string_view partCode) {
    int number = 0;
    const char* end = partCode.data() + partCode.size();
    const auto [stop, error] = std::from_chars(partCode.data(), end, number);
    // Parsing stops at the first character that is no digit, so "01a" is refused because stop
    // falls short of the end. The smallest int is refused because taking one from it would
    // overflow.
    if (error != std::errc() || stop != end || number == std::numeric_limits<int>::min()) return std::nullopt;
    return number - 1;
}

}  // namespace kolbrix::Structs
