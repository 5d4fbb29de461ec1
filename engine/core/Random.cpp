/*
 * Draws numbers from one generator that is created on first use with a seed from the system; it
 * has no lock.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
}  // namespace

std::mt19937_64& Random::Generator() {
    return Gen();
}
void Random::InitState(uint64_t seed) {
    Gen().seed(seed);
}
void Random::Randomize() {
    Gen().seed(std::random_device{}());
}

// Range(2, 5) gives 2, 3 or 4, and Range(5, 2) gives 3, 4 or 5. Equal bounds return without
// advancing the generator.
int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) return std::uniform_int_distribution<int>(a, b - 1)(Gen());
    return std::uniform_int_distribution<int>(b + 1, a)(Gen());
}

float Random::Range(float a, float b) {
    if (a == b) return a;
    if (b < a) std::swap(a, b);
    // closed interval: draw on [0, 1] then scale
    double u = static_cast<double>(Gen()() >> 11) / static_cast<double>((uint64_t{1} << 53) - 1);
    return static_cast<float>(a + (b - a) * u);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
