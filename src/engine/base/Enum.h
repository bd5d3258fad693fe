// Enumerations that know the names of their values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Name` at namespace scope. A value may be given as `= number`.
#define KOLBRIX_ENUM(Name, ...)                        \
    enum class Name { __VA_ARGS__ };                   \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }

/// The same inside a class.
#define KOLBRIX_NESTED_ENUM(Name, ...)                        \
    enum class Name { __VA_ARGS__ };                          \
    friend constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                  \
    }

namespace kolbrix {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

struct EnumEntry {
    std::string name;
    int value = 0;
};

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration);
const std::string& EnumName(const std::vector<EnumEntry>& entries, int value);
std::optional<int> EnumValue(const std::vector<EnumEntry>& entries, std::string_view name);

template <NamedEnum E>
const std::vector<EnumEntry>& EnumEntries() {
    static const std::vector<EnumEntry> entries = ParseEnumDeclaration(EnumDeclaration(E{}));
    return entries;
}

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(EnumEntries<E>().size());
}

/// The empty text for a number that is no value of the enumeration.
template <NamedEnum E>
const std::string& NameOf(E value) {
    return EnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumValue(EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace kolbrix
