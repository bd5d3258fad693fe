/*
 * Picks a language from the list by its code, loads that language's words and looks keys up in
 * them. The constructor goes through SetLanguage like any later change, which replaces the words
 * and raises the revision. The free functions at the end translate through the service, then fill
 * in placeholders and the decimal mark.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/resources/Record.h"
#include "engine/storage/Preferences.h"

namespace kolbrix {
namespace {

constexpr const char* kRememberedLanguage = "LANGUAGE";
constexpr const char* kLanguageList = "data/languages.json";

// "es-ES" and "es_MX" both give "es"; a code without a separator is returned whole.
std::string_view PrimaryPart(std::string_view code) {
    return code.substr(0, code.find_first_of("-_"));
}

std::vector<Localization::Language> ReadLanguages() {
    std::vector<Localization::Language> languages;
    Record::ReadAsset(kLanguageList, languages);
    // IndexOf falls back to 0 and Current() indexes unchecked, so both rely on at least one entry.
    if (languages.empty()) throw FatalError(std::string(kLanguageList) + ": there is no language");
    return languages;
}

/// The language that goes by the same part before the hyphen, else the first.
std::size_t IndexOf(const std::vector<Localization::Language>& languages, std::string_view code) {
    const auto found =
        std::ranges::find(languages, PrimaryPart(code), [](auto& entry) { return PrimaryPart(entry.code); });
    return found == languages.end() ? 0 : static_cast<std::size_t>(found - languages.begin());
}

}  // namespace

void Localization::Language::Fields(Record& record) {
    record("code", code);
    record("name", name);
    record("nativeName", nativeName);
    record("file", file);
    record("decimalMark", decimalMark);
}

Localization::Localization() : languages_(ReadLanguages()) {
    // Starting up is not a choice: storing the fallback here would make IsRemembered true before
    // the player has chosen.
    SetLanguage(Preferences::Get().GetString(kRememberedLanguage, ""), /*remember=*/false);
}

Localization& Localization::Get() {
    return Service<Localization>();
}

bool Localization::IsRemembered() {
    return Preferences::Get().HasKey(kRememberedLanguage);
}

Localization::Words Localization::WordsOf(std::string_view code) {
    const std::vector<Language> languages = ReadLanguages();
    Words words;
    Record::ReadAsset(languages[IndexOf(languages, code)].file, words);
    return words;
}

void Localization::SetLanguage(std::string_view code, bool remember) {
    current_ = IndexOf(languages_, code);
    // Otherwise a key that the new file lacks could still show the former language's word.
    words_.clear();
    Record::ReadAsset(Current().file, words_);
    ++revision_;
    // Stores the code of the entry that was found, not the one asked for. A failed write leaves
    // the flag set for RememberIfUnsaved to try again.
    if (remember) isChoiceUnsaved_ = !Preferences::Get().SetString(kRememberedLanguage, Current().code);
}

void Localization::RememberIfUnsaved() {
    if (isChoiceUnsaved_) isChoiceUnsaved_ = !Preferences::Get().SetString(kRememberedLanguage, Current().code);
}

std::string Localization::Translate(std::string_view key) const {
    const auto found = words_.find(key);
    if (found != words_.end()) return found->second;
    ReportProblem(fmt::format("missing text \"{}\" in {}", key, Current().file));
    return std::string(key);
}

std::string Tr(std::string_view key) {
    return Localization::Get().Translate(key);
}

std::string Tr(std::string_view key, std::string_view placeholder, std::string_view value) {
    return ReplaceAll(Tr(key), placeholder, value);
}

std::string Tr(std::string_view key, std::string_view placeholder, int value) {
    return Tr(key, placeholder, std::to_string(value));
}

std::string WithDecimalMark(std::string number) {
    return ReplaceAll(std::move(number), ".", Localization::Get().Current().decimalMark);
}

std::string EuroPrice(double euros) {
    // The format writes a point whatever the system's locale, which WithDecimalMark then replaces:
    // 4.5 becomes "4.50 €", then "4,50 €" where the mark is a comma.
    return WithDecimalMark(fmt::format("{:.2f} €", euros));
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop below would not end.
    if (placeholder.empty()) return text;
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not replaced again: "#" by "##" turns "Level #" into "Level ##".
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace kolbrix
