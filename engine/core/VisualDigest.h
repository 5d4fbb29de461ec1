/*
 * Folds values one after another into a 64-bit hash by xor and multiply through chained Add calls,
 * so the order of the fields shapes the result as much as their values do.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// A running digest of the fields a component draws with; equal fields give equal digests.
class VisualDigest {
  public:
    VisualDigest& Add(uint64_t v) {
        h_ = (h_ ^ v) * 1099511628211ull;
        return *this;
    }
    // Hashes the bit pattern, so a NaN whose bits stay the same keeps its digest although it never
    // compares equal to itself.
    VisualDigest& Add(float v) { return Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    VisualDigest& Add(int v) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    VisualDigest& Add(bool v) { return Add(static_cast<uint64_t>(v ? 1 : 2)); }
    VisualDigest& Add(const void* p) { return Add(reinterpret_cast<uint64_t>(p)); }
    VisualDigest& Add(Vec2 v) { return Add(v.x).Add(v.y); }
    VisualDigest& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    VisualDigest& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.w).Add(r.h); }
    VisualDigest& Add(std::string_view s) {
        // The length goes in first, so "ab" then "c" feeds a different sequence than "a" then
        // "bc".
        Add(static_cast<uint64_t>(s.size()));
        for (unsigned char c : s)
            h_ = (h_ ^ c) * 1099511628211ull;
        return *this;
    }
    uint64_t Value() const { return h_; }

  private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine
