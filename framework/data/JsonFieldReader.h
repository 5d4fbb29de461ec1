#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/data/RecordFields.h"

namespace MyManager::DataSystem {

class JsonReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads a record's members into its fields. A member that is missing leaves the field as it is.
// Strict (saved records): a member of the wrong type or range makes the whole record unreadable.
// Lenient (cloud values): that one field keeps its value and the rejection is logged.
class JsonFieldReader {
  public:
    enum class Mode { Strict, Lenient };
    using Json = nlohmann::ordered_json;

    // Throws JsonReadError (strict) or logs (lenient) when `object` is not a JSON object.
    JsonFieldReader(const Json& object, Mode mode, std::string recordName, bool ignoreCase = false);

    bool valid() const { return valid_; }
    Mode mode() const { return mode_; }
    const Json* Find(std::string_view name) const;

    // Every field of the record's field list whose member is present.
    template <SavedRecord T>
    void ReadRecord(T& record) const {
        T::Fields(record, [this](std::string_view key, auto& field, const auto&...) { Read(key, field); });
    }

    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, int32_t& field) const;
    void Read(std::string_view name, int64_t& field) const;
    void Read(std::string_view name, float& field) const;
    void Read(std::string_view name, double& field) const;
    void Read(std::string_view name, std::string& field) const;
    void Read(std::string_view name, std::vector<int32_t>& field) const;
    void Read(std::string_view name, std::optional<std::vector<int32_t>>& field) const;

    // Enumerations are saved as their integer value.
    template <class E>
    requires std::is_enum_v<E>
    void Read(std::string_view name, E& field) const {
        int32_t raw = static_cast<int32_t>(field);
        Read(name, raw);
        field = static_cast<E>(raw);
    }

    // A nested value record (masked values and the like), read into a copy so a member that is
    // refused half-way leaves the field whole.
    template <SavedRecord T>
    void Read(std::string_view name, T& field) const {
        const Json* member = Find(name);
        if (!member) return;
        T copy = field;
        JsonFieldReader nested(*member, mode_, recordName_ + "." + std::string(name), ignoreCase_);
        if (!nested.valid()) return;
        nested.ReadRecord(copy);
        field = std::move(copy);
    }

    // A nested record reference: made from its constructor values when the member is present.
    template <SavedRecord T>
    void Read(std::string_view name, std::unique_ptr<T>& field) const {
        const Json* member = Find(name);
        if (!member) return;
        if (member->is_null()) {
            field.reset();
            return;
        }
        JsonFieldReader nested(*member, mode_, recordName_ + "." + std::string(name), ignoreCase_);
        if (!nested.valid()) return;
        auto made = std::make_unique<T>();
        nested.ReadRecord(*made);
        field = std::move(made);
    }

    // A shared nested record: made afresh from its constructor values when the member is present.
    template <SavedRecord T>
    void Read(std::string_view name, std::shared_ptr<T>& field) const {
        std::unique_ptr<T> made;
        Read(name, made);
        if (made || (Find(name) && Find(name)->is_null())) field = std::move(made);
    }

    void Read(std::string_view name, std::vector<bool>& field) const;

    // A list of nested records; each entry starts from its constructor values.
    template <SavedRecord T>
    void Read(std::string_view name, std::vector<T>& field) const {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_array()) return Reject(name, "expected an array of objects");
        std::vector<T> items;
        items.reserve(member->size());
        for (const auto& entry : *member) {
            JsonFieldReader nested(entry, mode_, recordName_ + "." + std::string(name), ignoreCase_);
            if (!nested.valid()) return;
            T item{};
            nested.ReadRecord(item);
            items.push_back(std::move(item));
        }
        field = std::move(items);
    }

    static constexpr const char* kRejected = "Rejected JSON value: ";

  private:
    std::optional<std::vector<int32_t>> IntArray(std::string_view name, const Json& v) const;
    void Reject(std::string_view name, std::string_view why) const;

    const Json& object_;
    Mode mode_;
    std::string recordName_;
    bool ignoreCase_;
    bool valid_ = true;
};

}  // namespace MyManager::DataSystem
