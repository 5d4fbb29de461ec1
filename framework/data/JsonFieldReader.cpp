/*
 * Copies members of a parsed JSON object into typed C++ fields, one Read overload per field type.
 * Each overload looks the member up with Find, checks its JSON type and range, and assigns only
 * once the whole value is accepted, so an absent or refused member leaves the field's earlier
 * value in place. Refusals all go through Reject, which throws in Strict mode and otherwise logs a
 * warning and lets reading go on.
 */
#include "framework/data/JsonFieldReader.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace MyManager::DataSystem {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The JSON library keeps non-negative parsed integers as unsigned, so these need their own upper
// check: 9223372036854775808 fits uint64_t but would turn negative in the cast, and gives nothing
// instead. A number written as 5.0 is a floating-point value and is refused too.
std::optional<int64_t> AsInt64(const nlohmann::ordered_json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

std::optional<int32_t> AsInt32(const nlohmann::ordered_json& v) {
    auto wide = AsInt64(v);
    // The range is tested on the 64-bit value, before narrowing: 2147483648 is refused rather than
    // wrapped to a negative number.
    if (!wide || *wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*wide);
}
}  // namespace

JsonFieldReader::JsonFieldReader(const Json& object, Mode mode, std::string recordName, bool ignoreCase)
    : object_(object), mode_(mode), recordName_(std::move(recordName)), ignoreCase_(ignoreCase) {
    if (!object_.is_object()) {
        // Set before Reject, which throws out of the constructor in Strict mode. In the other mode
        // the reader survives as invalid, and Find then reports every member as absent.
        valid_ = false;
        Reject("", "not a JSON object");
    }
}

void JsonFieldReader::Reject(std::string_view name, std::string_view why) const {
    std::string text = std::string(kRejected) + recordName_ + (name.empty() ? "" : ".") + std::string(name) +
                       ": " + std::string(why);
    // Callers must still return after this call, since outside Strict mode it comes back normally.
    if (mode_ == Mode::Strict) throw JsonReadError(text);
    engine::Log::Warning(text);
}

const JsonFieldReader::Json* JsonFieldReader::Find(std::string_view name) const {
    if (!valid_) return nullptr;
    // An exact match wins over one that differs only in case; without an exact one, the first
    // match in the object's order is taken.
    auto exact = object_.find(std::string(name));
    if (exact != object_.end()) return &*exact;
    if (!ignoreCase_) return nullptr;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    return nullptr;
}

void JsonFieldReader::Read(std::string_view name, bool& field) const {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_boolean()) return Reject(name, "expected true or false");
    field = v->get<bool>();
}

void JsonFieldReader::Read(std::string_view name, int32_t& field) const {
    const Json* v = Find(name);
    if (!v) return;
    auto n = AsInt32(*v);
    if (!n) return Reject(name, "expected a 32-bit whole number");
    field = *n;
}

void JsonFieldReader::Read(std::string_view name, int64_t& field) const {
    const Json* v = Find(name);
    if (!v) return;
    auto n = AsInt64(*v);
    if (!n) return Reject(name, "expected a 64-bit whole number");
    field = *n;
}

void JsonFieldReader::Read(std::string_view name, double& field) const {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_number()) return Reject(name, "expected a number");
    double d = v->get<double>();
    if (!std::isfinite(d)) return Reject(name, "expected a finite number");
    field = d;
}

void JsonFieldReader::Read(std::string_view name, float& field) const {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_number()) return Reject(name, "expected a number");
    double d = v->get<double>();
    // Tested as a double, because 1e39 is finite there but beyond the float range. Values within
    // range are rounded to the nearest float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return Reject(name, "expected a single-precision number");
    field = static_cast<float>(d);
}

void JsonFieldReader::Read(std::string_view name, std::string& field) const {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_string()) return Reject(name, "expected a text");
    field = v->get<std::string>();
}

std::optional<std::vector<int32_t>> JsonFieldReader::IntArray(std::string_view name, const Json& v) const {
    if (!v.is_array()) {
        Reject(name, "expected an array of whole numbers");
        return std::nullopt;
    }
    std::vector<int32_t> values;
    values.reserve(v.size());
    for (const auto& item : v) {
        auto n = AsInt32(item);
        if (!n) {
            Reject(name, "expected an array of 32-bit whole numbers");
            return std::nullopt;
        }
        values.push_back(*n);
    }
    return values;
}

void JsonFieldReader::Read(std::string_view name, std::vector<int32_t>& field) const {
    const Json* v = Find(name);
    if (!v) return;
    // A refused array gives nothing, so one bad item keeps the whole old list instead of a partly
    // filled one.
    if (auto values = IntArray(name, *v)) field = std::move(*values);
}

void JsonFieldReader::Read(std::string_view name, std::optional<std::vector<int32_t>>& field) const {
    const Json* v = Find(name);
    if (!v) return;
    // An empty array still sets the optional, to an empty list; a JSON null is refused as not
    // being an array.
    if (auto values = IntArray(name, *v)) field = std::move(values);
}

void JsonFieldReader::Read(std::string_view name, std::vector<bool>& field) const {
    const Json* v = Find(name);
    if (!v) return;
    if (!v->is_array()) return Reject(name, "expected an array of true or false");
    // Gathered in a local list, so a bad item midway leaves the field untouched.
    std::vector<bool> values;
    values.reserve(v->size());
    for (const auto& item : *v) {
        if (!item.is_boolean()) return Reject(name, "expected an array of true or false");
        values.push_back(item.get<bool>());
    }
    field = std::move(values);
}

}  // namespace MyManager::DataSystem
