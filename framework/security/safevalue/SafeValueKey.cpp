/*
 * Draws random masking keys from a generator that each thread seeds on first use and keeps, so no
 * lock is needed.
 */
#include "framework/security/safevalue/SafeValueKey.h"

#include <random>

namespace MyManager::Security::SafeValue {
namespace {
std::mt19937& Generator() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int32_t SafeValueKey::Draw(bool nonZero) {
    // The distribution includes both ends, so the - 1 keeps kKeyMax itself out.
    std::uniform_int_distribution<int32_t> range(kKeyMin, kKeyMax - 1);
    for (;;) {
        int32_t key = range(Generator());
        if (!nonZero || key != 0) return key;
    }
}

int32_t SafeValueKey::DrawOtherThan(int32_t previous, bool nonZero) {
    for (;;) {
        int32_t key = Draw(nonZero);
        if (key != previous) return key;
    }
}

}  // namespace MyManager::Security::SafeValue
