#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/ValueRecord.h"
#include "engine/base/Random.h"

/// Lists, chance, prices and bytes.
namespace kolbrix::VossbergUtils {

using KeyValue = std::pair<int, int>;

/// Orders pairs by value, highest first.
struct CompareValue {
    static CompareValue sortValueList() { return {}; }

    int Compare(KeyValue a, KeyValue b) const { return (a.second < b.second) - (a.second > b.second); }
    bool operator()(KeyValue a, KeyValue b) const { return Compare(a, b) < 0; }
};

inline std::vector<KeyValue>& SortByValueList(std::vector<KeyValue>& list) {
    std::ranges::sort(list, CompareValue::sortValueList());
    return list;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Game().Range(0, n)], list[n - 1]);
}

template <class T>
void ReduceList(std::vector<T>& list, int maxItems) {
    while (!list.empty() && std::ssize(list) > maxItems) list.pop_back();
}

/// True with the given chance in a hundred.
inline bool Lotery(float percentage) {
    return Random::Game().Range(0.0F, 100.0F) <= percentage;
}

/// The price of skipping a wait: a gem for each ten minutes begun.
inline int CalculateGemCost(float minutes) {
    constexpr float kMinutesPerGem = 10;
    return static_cast<int>(std::ceil(minutes / kMinutesPerGem));
}

inline int CalculateGemCostOfSeconds(double difTime) {
    return CalculateGemCost(static_cast<float>(difTime / 60));
}

inline std::optional<std::string> ToByteArray(const std::optional<PlainValue>& obj) {
    return obj ? std::optional(WriteValueRecord(*obj)) : std::nullopt;
}

template <class T>
T FromByteArray(const std::optional<std::string>& data) {
    return data ? std::get<T>(ReadValueRecord(*data)) : T{};
}

}  // namespace kolbrix::VossbergUtils
