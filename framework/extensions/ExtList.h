#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Reordering helpers shared by the pools, the panel manager and the tile gameplay.
namespace ExtList {

// Moves the element at currentIndex to targetIndex; the others keep their order.
template <class T>
void Arrange(std::vector<T>& list, int currentIndex, int targetIndex) {
    const int n = static_cast<int>(list.size());
    if (currentIndex < 0 || currentIndex >= n || targetIndex < 0 || targetIndex >= n) return;
    if (currentIndex == targetIndex) return;
    T e = std::move(list[static_cast<size_t>(currentIndex)]);
    if (currentIndex < targetIndex) {
        for (int i = currentIndex; i < targetIndex; ++i)
            list[static_cast<size_t>(i)] = std::move(list[static_cast<size_t>(i + 1)]);
    } else {
        for (int i = currentIndex; i > targetIndex; --i)
            list[static_cast<size_t>(i)] = std::move(list[static_cast<size_t>(i - 1)]);
    }
    list[static_cast<size_t>(targetIndex)] = std::move(e);
}

// Fisher-Yates from the end, drawing from the shared random source.
template <class T>
void Shuffle(std::vector<T>& list) {
    int k = static_cast<int>(list.size());
    while (k > 1) {
        int j = engine::Random::Range(0, k);
        --k;
        std::swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(k)]);
    }
}

}  // namespace ExtList
