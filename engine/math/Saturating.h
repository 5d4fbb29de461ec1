#pragma once

#include <limits>
#include <type_traits>

namespace engine {

// Counters and level numbers come back from saves and downloads; at their limits they stay there
// instead of overflowing (undefined for signed types).
template <class T>
requires std::is_integral_v<T>
constexpr T SaturatingAdd(T a, T b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <class T>
requires std::is_integral_v<T>
constexpr void SaturatingIncrement(T& value) {
    value = SaturatingAdd(value, T{1});
}

}  // namespace engine
