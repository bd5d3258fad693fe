/*
 * Turns the text of an enumeration's body into a table of names and values, and searches that
 * table both ways. The searches run in declaration order, so where two names share a value,
 * EnumName gives the earlier.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <sstream>

namespace kolbrix {

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    std::istringstream list{std::string(declaration)};
    for (std::string item; std::getline(list, item, ',');) {
        std::erase(item, ' ');
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        // Counts on as the language does: "A, B = 5, C" gives 0, 5 and 6.
        const int following = entries.empty() ? 0 : entries.back().value + 1;
        const int value = equals == std::string::npos ? following : std::stoi(item.substr(equals + 1));
        entries.push_back({item.substr(0, equals), value});
    }
    return entries;
}

const std::string& EnumName(const std::vector<EnumEntry>& entries, int value) {
    // Static because the caller receives a reference, which must outlive this call.
    static const std::string none;
    const auto found = std::ranges::find(entries, value, &EnumEntry::value);
    return found == entries.end() ? none : found->name;
}

std::optional<int> EnumValue(const std::vector<EnumEntry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &EnumEntry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace kolbrix
