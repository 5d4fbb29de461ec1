#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Analytics {

// One public property of an event record as the tracker reads it: its wire name and its value as
// text. Each record lists its properties in declaration order; that order is the event's.
template <class R>
struct EventProperty {
    const char* name;
    std::string (*text)(const R&);
};

template <class R>
using PropertyList = std::vector<EventProperty<R>>;

// The member name of an enumeration value from its fixed table (index = value). A value outside
// the table reads as its number, as a stray cast would show it.
template <class E, size_t N>
std::string EnumText(E value, const char* const (&names)[N]) {
    auto index = static_cast<long long>(value);
    if (index >= 0 && static_cast<size_t>(index) < N) return names[index];
    return std::to_string(index);
}

}  // namespace Analytics
