#pragma once

#include <map>
#include <string>

namespace kolbrix {

class Record;

/// From the codes of the earlier roster format to today's names, for converting old data; the game reads none of it.
/// The rows are in `data/legacy-codes.json`, which is read at the first use of `Get`.
struct KolbrixDictionaries {
    using Table = std::map<std::string, std::string>;

    static const KolbrixDictionaries& Get();

    Table HeadColorDictionary;
    Table BeardsLegacyDictionary;
    Table EyesLegacyDictionary;
    Table HairLegacyDictionary;
    Table MouthLegacyDictionary;
    Table NoseLegacyDictionary;
    Table SkinsLegacyDictionary;
    Table HeadLongCodeLegacyDictionary;
    Table TeamsLegacyDictionary;
    Table PlayerIDLegacyDictionary;
    Table PlayerIDToNameDictionary;
    Table HeadShortCodeLegacyDictionary;
    Table HairLegacyDictionaryVariation;
    Table StateLegacyDictionary;
    Table MouthLegacyDictionaryVariation;
    Table SkinColorLegacyDictionary;
    Table ClothesLegacyDictionary;
    Table EmblemsLegacyDictionary;
    Table CategoryLegacyDictionary;
    Table EmblemCategoryLegacyDictionary;
    Table StadiumCategoryLegacyDictionary;
    Table PlayerCategoriesDictionary;

    void Fields(Record& record);
};

}  // namespace kolbrix
