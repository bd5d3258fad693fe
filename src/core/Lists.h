// Short forms for lists that the game indexes with plain whole numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

namespace kolbrix {

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// Throws for an index outside the list, which the frame loop records as a problem.
template <class List>
decltype(auto) At(List& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

/// The first entry that fits; null when there is none.
template <class List, class Predicate>
auto* FindIf(List& list, Predicate fits) {
    const auto found = std::ranges::find_if(list, fits);
    return found == std::end(list) ? nullptr : &*found;
}

/// The first entry with this value in a field: `FindBy(cards, &CardPlayer::idCard, 7)`. Null when there is none.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
    return FindIf(list, [&](const auto& entry) { return std::invoke(field, entry) == value; });
}

/// The position of the same entry; -1 when there is none.
template <class List, class Field, class Value>
int IndexBy(const List& list, Field field, const Value& value) {
    const auto* found = FindBy(list, field, value);
    return found ? static_cast<int>(found - std::data(list)) : -1;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace kolbrix
