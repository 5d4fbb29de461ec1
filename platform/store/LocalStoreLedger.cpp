#include "platform/store/LocalStoreLedger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace platform::store {
namespace {
using nlohmann::json;

bool ReadEntries(const json& object, const char* key, std::vector<LocalStoreLedger::Entry>& out) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const json& e : *it) {
        if (!e.is_object() || !e.contains("productId") || !e.contains("transactionId") ||
            !e["productId"].is_string() || !e["transactionId"].is_string())
            return false;
        out.push_back({e["productId"].get<std::string>(), e["transactionId"].get<std::string>()});
    }
    return true;
}

json WriteEntries(const std::vector<LocalStoreLedger::Entry>& entries) {
    json list = json::array();
    for (const auto& e : entries)
        list.push_back({{"productId", e.productId}, {"transactionId", e.transactionId}});
    return list;
}
}  // namespace

std::string LocalStoreLedger::Path() {
    return engine::Files::DataDir() + "/" + kFile;
}

void LocalStoreLedger::Load() {
    *this = LocalStoreLedger();
    if (engine::Files::DataDir().empty() || !engine::Files::Exists(Path())) return;
    auto text = engine::Files::ReadAll(Path());
    json object = json::parse(text.value_or(""), nullptr, false);
    LocalStoreLedger read;
    bool ok = object.is_object() && ReadEntries(object, "owned", read.owned_) &&
              ReadEntries(object, "pending", read.pending_);
    if (ok) {
        auto it = object.find("nextTransaction");
        if (it != object.end() && it->is_number_integer())
            read.nextTransaction_ = std::max<int64_t>(1, it->get<int64_t>());
        *this = std::move(read);
        return;
    }
    engine::Log::Warning(std::string(kDamaged) + Path());
    engine::Files::WriteAtomic(Path() + ".damaged", text.value_or(""));
    engine::Files::Remove(Path());
}

bool LocalStoreLedger::Save() const {
    if (engine::Files::DataDir().empty()) return false;
    json object = {{"nextTransaction", nextTransaction_},
                   {"owned", WriteEntries(owned_)},
                   {"pending", WriteEntries(pending_)}};
    std::string error;
    if (engine::Files::WriteAtomic(Path(), object.dump(2) + "\n", &error)) return true;
    engine::Log::Warning(std::string(kNotSaved) + error);
    return false;
}

std::string LocalStoreLedger::NextTransactionId() {
    return "LOCAL." + std::to_string(nextTransaction_++);
}

void LocalStoreLedger::AddPending(Entry entry) {
    pending_.push_back(std::move(entry));
}

bool LocalStoreLedger::Confirm(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Entry& e) { return e.transactionId == transactionId; });
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

void LocalStoreLedger::AddOwned(Entry entry) {
    if (OwnedEntry(entry.productId)) return;
    owned_.push_back(std::move(entry));
}

std::optional<LocalStoreLedger::Entry> LocalStoreLedger::OwnedEntry(const std::string& productId) const {
    for (const Entry& e : owned_)
        if (e.productId == productId) return e;
    return std::nullopt;
}

bool LocalStoreLedger::HasPending(const std::string& productId) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Entry& e) { return e.productId == productId; });
}

}  // namespace platform::store
