#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/RecordFields.h"

namespace MyManager::DataSystem {

// Writes a record's fields as members, in the order of its field list (declaration order).
class JsonFieldWriter {
  public:
    using Json = nlohmann::ordered_json;
    explicit JsonFieldWriter(Json& object) : object_(object) {
        if (!object_.is_object()) object_ = Json::object();
    }

    template <SavedRecord T>
    void WriteRecord(const T& record) {
        T::Fields(record, [this](std::string_view key, const auto& field, const auto&... options) {
            if constexpr (HasOption<OmitWhenEmpty, decltype(options)...>)
                if (field.empty()) return;
            Write(key, field);
        });
    }

    void Write(std::string_view name, bool v) { object_[std::string(name)] = v; }
    void Write(std::string_view name, int32_t v) { object_[std::string(name)] = v; }
    void Write(std::string_view name, int64_t v) { object_[std::string(name)] = v; }
    // Written in their shortest single-precision form; a number that is not finite is written as 0
    // so the record stays readable.
    void Write(std::string_view name, float v);
    void Write(std::string_view name, double v);
    void Write(std::string_view name, const std::string& v) { object_[std::string(name)] = v; }
    void Write(std::string_view name, const char* v) { object_[std::string(name)] = std::string(v ? v : ""); }
    void Write(std::string_view name, const std::vector<int32_t>& v) { object_[std::string(name)] = v; }
    // An absent table is left out, so it reads back absent.
    void Write(std::string_view name, const std::optional<std::vector<int32_t>>& v) {
        if (v) Write(name, *v);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Write(std::string_view name, E v) { Write(name, static_cast<int32_t>(v)); }
    // A nested record (masked values and the like) as a nested object.
    template <SavedRecord T>
    void Write(std::string_view name, const T& v) {
        Json nested = Json::object();
        JsonFieldWriter(nested).WriteRecord(v);
        object_[std::string(name)] = std::move(nested);
    }
    // A list of flags, or of nested records, as a JSON array.
    void Write(std::string_view name, const std::vector<bool>& v) {
        Json array = Json::array();
        for (bool b : v)
            array.push_back(b);
        object_[std::string(name)] = std::move(array);
    }
    template <SavedRecord T>
    void Write(std::string_view name, const std::vector<T>& v) {
        Json array = Json::array();
        for (const T& item : v) {
            Json nested = Json::object();
            JsonFieldWriter(nested).WriteRecord(item);
            array.push_back(std::move(nested));
        }
        object_[std::string(name)] = std::move(array);
    }
    // An empty nested record is left out; readers keep their constructor value for it.
    template <class T>
    void Write(std::string_view name, const std::unique_ptr<T>& v) {
        if (v) Write(name, *v);
    }
    template <class T>
    void Write(std::string_view name, const std::shared_ptr<T>& v) {
        if (v) Write(name, *v);
    }

    static constexpr const char* kNotFinite = "Number not finite, saved as 0: ";

  private:
    Json& object_;
};

}  // namespace MyManager::DataSystem
