#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kolbrix {

class Record;

/// The words of the present language, from `assets/text/`. An engine service. It starts in the remembered language.
class Localization {
public:
    struct Language {
        std::string code;        ///< Such as "es-ES".
        std::string name;        ///< In English.
        std::string nativeName;  ///< As its speakers write it.
        std::string file;
        /// What stands between the units and the fraction of a number, such as "," in French.
        std::string decimalMark = ".";

        void Fields(Record& record);
    };

    using Words = std::map<std::string, std::string, std::less<>>;

    Localization();
    static Localization& Get();

    /// The words of the language that `code` names, read without the service: for what must be said when the game
    /// cannot start. Throws a `FatalError` when the language files cannot be read.
    static Words WordsOf(std::string_view code);

    /// As listed in `assets/data/languages.json`; the first serves for every language that is not there.
    const std::vector<Language>& Languages() const { return languages_; }
    const Language& Current() const { return languages_[current_]; }
    /// Goes by the part of the code before the hyphen.
    void SetLanguage(std::string_view code, bool remember = true);
    /// Whether a language was chosen and remembered; until then the first of the list stands in.
    static bool IsRemembered();
    /// Remembers the language chosen last once more, when the write that should have remembered it failed.
    void RememberIfUnsaved();
    /// Goes up with each change of language, so that a label can tell when to translate itself again.
    int Revision() const { return revision_; }

    bool Has(std::string_view key) const { return words_.contains(key); }
    /// A missing key is a problem, and stands for itself.
    std::string Translate(std::string_view key) const;

private:
    std::vector<Language> languages_;
    std::size_t current_ = 0;
    Words words_;
    int revision_ = 0;
    /// The player chose a language that the store could not take.
    bool isChoiceUnsaved_ = false;
};

/// The translation of a key.
std::string Tr(std::string_view key);
/// The same with every `placeholder` replaced: `Tr("Level", "#", 3)`.
std::string Tr(std::string_view key, std::string_view placeholder, std::string_view value);
std::string Tr(std::string_view key, std::string_view placeholder, int value);

/// `number`, written with a point, as the present language writes it: "4.99" is "4,99" in French.
std::string WithDecimalMark(std::string number);
/// A price in euros, as the present language writes it.
std::string EuroPrice(double euros);

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace kolbrix
