/*
 * Draws whole numbers from one seeded 64-bit Mersenne Twister, and derives fractions, list picks
 * and identifiers from those draws, so each result moves the same stream on.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/Engine.h"

namespace kolbrix {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(std::mt19937_64(seed))) {}

Random::~Random() = default;

Random& Random::Game() {
    return Engine::Get().random;
}

Random& Random::Cosmetic() {
    return Engine::Get().cosmeticRandom;
}

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence the minus one. An empty range draws nothing and
    // leaves the stream where it was.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator_->bits);
}

float Random::Range(float min, float max) {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart
    // The highest draw is kSteps itself, which gives exactly 1 and so reaches `max`.
    return min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

std::string Random::Uuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariants = "89ab";
    std::string text = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& letter : text) {
        if (letter == 'x') letter = Pick(kDigits);
        if (letter == 'v') letter = Pick(kVariants);
    }
    return text;
}

}  // namespace kolbrix
