#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kolbrix {

/// A seeded stream of chance. The engine owns the two that the game may draw from.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// For everything that can change the course of the game.
    static Random& Game();
    /// For what is only seen, so that adding a spark never changes a match.
    static Random& Cosmetic();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0F, 1.0F); }

    /// The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(list.size()))));
    }

    /// An identifier in the 36-character hyphenated form. Not for secrets.
    std::string Uuid();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace kolbrix
