/*
 * Loads the conversion tables from their JSON asset and shares one read-only copy of them. `Get`
 * reads on its first call, through `Fields`, and later calls answer the same object.
 */
#include "tools/KolbrixDictionaries.h"

#include "engine/resources/Record.h"

namespace kolbrix {

const KolbrixDictionaries& KolbrixDictionaries::Get() {
    // The lambda fills an ordinary object, because the shared one is const and cannot be changed
    // once it exists. C++ runs the initializer of a local static once, even if several threads
    // arrive together; if reading throws, the next call tries again.
    static const KolbrixDictionaries tables = [] {
        KolbrixDictionaries read;
        Record::ReadAsset("data/legacy-codes.json", read);
        return read;
    }();
    return tables;
}

void KolbrixDictionaries::Fields(Record& record) {
    // Each key is spelled like its member and ties it to a table in the file. To add a table,
    // declare the member, add a line here and put the rows in the file under the same key; a
    // member without a line here stays empty. Order does not matter to the members, as each call
    // names its own.
    record("HeadColorDictionary", HeadColorDictionary);
    record("BeardsLegacyDictionary", BeardsLegacyDictionary);
    record("EyesLegacyDictionary", EyesLegacyDictionary);
    record("HairLegacyDictionary", HairLegacyDictionary);
    record("MouthLegacyDictionary", MouthLegacyDictionary);
    record("NoseLegacyDictionary", NoseLegacyDictionary);
    record("SkinsLegacyDictionary", SkinsLegacyDictionary);
    record("HeadLongCodeLegacyDictionary", HeadLongCodeLegacyDictionary);
    record("TeamsLegacyDictionary", TeamsLegacyDictionary);
    record("PlayerIDLegacyDictionary", PlayerIDLegacyDictionary);
    record("PlayerIDToNameDictionary", PlayerIDToNameDictionary);
    record("HeadShortCodeLegacyDictionary", HeadShortCodeLegacyDictionary);
    record("HairLegacyDictionaryVariation", HairLegacyDictionaryVariation);
    record("StateLegacyDictionary", StateLegacyDictionary);
    record("MouthLegacyDictionaryVariation", MouthLegacyDictionaryVariation);
    record("SkinColorLegacyDictionary", SkinColorLegacyDictionary);
    record("ClothesLegacyDictionary", ClothesLegacyDictionary);
    record("EmblemsLegacyDictionary", EmblemsLegacyDictionary);
    record("CategoryLegacyDictionary", CategoryLegacyDictionary);
    record("EmblemCategoryLegacyDictionary", EmblemCategoryLegacyDictionary);
    record("StadiumCategoryLegacyDictionary", StadiumCategoryLegacyDictionary);
    record("PlayerCategoriesDictionary", PlayerCategoriesDictionary);
}

}  // namespace kolbrix
