#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace MyManager::DataSystem {

// A saved record lists its fields once, in declaration order (the member order of its JSON):
//
//     template <class Self, class F>
//     static void Fields(Self& self, F&& field) {
//         field("game_Version", self.game_Version);
//         field("iapTransactions", self.iapTransactions, OmitWhenEmpty{});
//     }
//
// `Self` is the record or a const record; writing, reading and the range checks all walk that
// one list, so a key can never differ between them.

// The field is left out of the saved form while it is empty, so a record without one keeps its shape.
struct OmitWhenEmpty {};

// The lowest value a value from outside (the cloud) may set; a table holds no entry below it.
struct AtLeast {
    int32_t min;
};

// Accepts every field, to test whether a type lists its fields.
struct AnyField {
    template <class M, class... Options>
    void operator()(std::string_view, M&, Options...) const {}
};

template <class T>
concept SavedRecord = requires(T& t, const T& c) {
    T::Fields(t, AnyField{});
    T::Fields(c, AnyField{});
};

template <class O, class... Options>
inline constexpr bool HasOption = (std::is_same_v<O, std::remove_cvref_t<Options>> || ...);

// The option of type O among a field's options, or nullptr.
template <class O>
constexpr const O* FindOption() {
    return nullptr;
}
template <class O, class First, class... Rest>
constexpr const O* FindOption(const First& first, const Rest&... rest) {
    if constexpr (std::is_same_v<First, O>)
        return &first;
    else
        return FindOption<O>(rest...);
}

// Walks the fields of `record` with the same field of `other` (a record of the same type):
// visit(key, field, otherField, options...).
template <SavedRecord T, class Visit>
void ForEachFieldPair(T& record, const std::remove_const_t<T>& other, Visit&& visit) {
    using Record = std::remove_const_t<T>;
    std::vector<const void*> others;
    Record::Fields(
        other, [&others](std::string_view, const auto& field, const auto&...) { others.push_back(&field); });
    size_t index = 0;
    Record::Fields(record, [&](std::string_view key, auto& field, const auto&... options) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // The same list walked twice: the field at each index has the same type in both.
        visit(key, field, *static_cast<const Field*>(others[index++]), options...);
    });
}

// Puts every field with an AtLeast option that is below it back to lastGood's, unless lastGood
// holds the same value (only what a new value changed is judged). `reject(key, why)` is told of
// each, why being "= 0" for a number or "has -1" for a table.
template <SavedRecord T, class Reject>
void KeepAtLeast(T& record, const T& lastGood, Reject&& reject) {
    ForEachFieldPair(record, lastGood,
                     [&](std::string_view key, auto& field, const auto& good, const auto&... options) {
                         if constexpr (HasOption<AtLeast, decltype(options)...>) {
                             const int32_t min = FindOption<AtLeast>(options...)->min;
                             using Field = std::remove_cvref_t<decltype(field)>;
                             if (field == good) return;
                             if constexpr (std::is_same_v<Field, std::optional<std::vector<int32_t>>>) {
                                 if (!field) return;
                                 for (int32_t v : *field)
                                     if (v < min) {
                                         reject(key, "has " + std::to_string(v));
                                         field = good;
                                         return;
                                     }
                             } else {
                                 static_assert(std::is_same_v<Field, int32_t>,
                                               "AtLeast is for whole numbers and their tables");
                                 if (field >= min) return;
                                 reject(key, "= " + std::to_string(field));
                                 field = good;
                             }
                         }
                     });
}

}  // namespace MyManager::DataSystem
