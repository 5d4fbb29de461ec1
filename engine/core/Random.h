#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random source. Nothing seeds it in a normal run; --seed and tests do.
class Random {
  public:
    static void InitState(uint64_t seed);
    static void Randomize();
    // Whole numbers in [a, b); a when a == b; (b, a] when b < a.
    static int Range(int a, int b);
    // Reals in [a, b].
    static float Range(float a, float b);
    // [0, 1]
    static float value();
    static std::mt19937_64& Generator();
};

}  // namespace engine
