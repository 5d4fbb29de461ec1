/*
 * Preferences live in a map in memory, filled from the JSON file on first use and written back as
 * a whole. The setters change the map and raise a dirty flag; Stage copies the map under a new
 * number, and WriteStaged turns the newest copy into text and replaces the file. Save does both in
 * one go, while a caller with a writer thread can split them. The map and the dirty flag have no
 * lock of their own, so they belong to one thread; the staged copy and the written number are what
 * threads share.
 */
#include "engine/core/PlayerPrefs.h"

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// True while the map holds changes that no staged copy has. Stage lowers it, not the write.
bool g_dirty = false;
bool g_loaded = false;
constexpr const char* kFileName = "prefs.json";
constexpr const char* kRejectedFileName = "prefs.rejected.json";

using Value = std::variant<int, float, std::string>;

// The newest staged store and the number of the newest one on disk; shared with the writer thread.
// A copy of the entries, turned into text by whichever thread writes it.
struct Staged {
    uint64_t number = 0;
    std::string path;
    // Shared and const, so a writer can read it without a lock while a newer copy is being staged.
    std::shared_ptr<const std::map<std::string, Value>> entries;
};
std::mutex g_stagedMutex;
Staged g_staged;
// Staged numbers start at 1, so 0 means that nothing has been written yet.
uint64_t g_writtenNumber = 0;
// One write of the store file at a time, from whichever thread.
std::mutex g_writeMutex;

// Unsigned values are tested first because is_number_integer is true for them too, and one beyond
// the int64_t range would turn negative there. 3000000000 is above 2147483647 and is refused
// rather than wrapped; 2.0 is a floating-point value in JSON and is refused as well.
std::optional<int> ToInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// Whole numbers pass too, so an "f" entry with the value 3 reads as 3.0. 1e39 fits a double but
// not a float and is refused.
std::optional<float> ToFloat(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// One stored entry: {"t": "i" | "f" | "s", "v": value}. Anything else is refused.
std::optional<Value> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("v")) return std::nullopt;
    const auto type = entry.find("t");
    if (type == entry.end() || !type->is_string()) return std::nullopt;
    const nlohmann::json& v = entry["v"];
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "i") {
        if (auto i = ToInt(v)) return Value(*i);
    } else if (t == "f") {
        if (auto f = ToFloat(v)) return Value(*f);
    } else if (t == "s") {
        if (v.is_string()) return Value(v.get<std::string>());
    }
    return std::nullopt;
}

// Refused entries are added to a file of their own beside the store, so nothing is lost.
void KeepRejected(const nlohmann::json& rejected) {
    const std::string path = Files::DataDir() + "/" + kRejectedFileName;
    nlohmann::json all = nlohmann::json::object();
    if (auto text = Files::ReadAll(path)) {
        auto earlier = JsonReader::Parse(*text);
        if (earlier.is_object()) all = std::move(earlier);
    }
    // A key refused again replaces its earlier entry; the other earlier entries stay.
    for (auto& [key, entry] : rejected.items())
        all[key] = entry;
    std::string error;
    if (!Files::WriteAtomic(path, all.dump(1), &error))
        Log::Error(std::string(PlayerPrefs::kLogRejectedNotKept) + error);
}
}  // namespace

std::map<std::string, PlayerPrefs::Value>& PlayerPrefs::Store() {
    static std::map<std::string, Value> store;
    if (!g_loaded) {
        // Raised before the call because Load calls Store in turn; the two would otherwise call
        // each other without end.
        g_loaded = true;
        Load();
    }
    return store;
}

std::string PlayerPrefs::FilePath() {
    return Files::DataDir() + "/" + kFileName;
}

void PlayerPrefs::Load() {
    // When Load is called directly, this keeps the Store() below from starting a second load.
    g_loaded = true;
    auto& store = Store();
    store.clear();
    g_dirty = false;
    std::string path = FilePath();
    // With no file the store is empty and clean, so nothing is written until something changes.
    if (!Files::Exists(path)) return;
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) {
        // Not a regular file (or too large): set aside, so the next save writes a sound store.
        auto aside = Files::SetAside(path);
        Log::Warning(std::string(kLogUnreadable) + error + (aside ? " -> " + *aside : ""));
        return;
    }
    auto j = JsonReader::Parse(*text, &error);
    if (!j.is_object()) {
        // A discarded value is a failed parse, which has its own message. Valid JSON of another
        // kind, such as [1, 2], has none and gets this one.
        if (!j.is_discarded()) error = "not a JSON object";
        auto aside = Files::SetAside(path);
        Log::Warning(std::string(kLogDamaged) + error + (aside ? " -> " + *aside : ""));
        return;
    }
    nlohmann::json rejected = nlohmann::json::object();
    for (auto& [key, entry] : j.items()) {
        if (auto value = ReadEntry(entry)) {
            store[key] = std::move(*value);
        } else {
            rejected[key] = entry;
            Log::Warning(std::string(kLogBadEntry) + key);
        }
    }
    if (!rejected.empty()) {
        KeepRejected(rejected);
        // The store on disk still holds the bad entries; the next save drops them.
        g_dirty = true;
    }
}

uint64_t PlayerPrefs::Stage() {
    // With nothing new to copy, the last number is given again, so a copy whose write failed is
    // tried again by the next WriteStaged.
    if (!g_dirty) {
        std::lock_guard lock(g_stagedMutex);
        return g_staged.number;
    }
    // Copied before the lock is taken, so a writer does not wait for it.
    auto entries = std::make_shared<const std::map<std::string, Value>>(Store());
    g_dirty = false;
    std::lock_guard lock(g_stagedMutex);
    g_staged = Staged{g_staged.number + 1, FilePath(), std::move(entries)};
    return g_staged.number;
}

// With copies up to 5 staged, WriteStaged(3) writes copy 5 and records 5; a later WriteStaged(4)
// then returns true without touching the disk. g_writeMutex is taken before g_stagedMutex, and the
// second is free during the write so that Stage does not wait for the disk.
bool PlayerPrefs::WriteStaged(uint64_t number, std::string* error) {
    std::lock_guard write(g_writeMutex);
    Staged staged;
    {
        std::lock_guard lock(g_stagedMutex);
        if (g_writtenNumber >= number || !g_staged.entries) return true;
        staged = g_staged;
    }
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : *staged.entries) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"t", "f"}, {"v", *f}};
        else
            j[key] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    // On failure the written number stays as it was, so Dirty remains true and the copy is still
    // due.
    if (!Files::WriteAtomic(staged.path, j.dump(1), error)) return false;
    std::lock_guard lock(g_stagedMutex);
    // The number of the copy taken above: one staged during the write is newer and stays due.
    g_writtenNumber = staged.number;
    return true;
}

void PlayerPrefs::Save() {
    const uint64_t number = Stage();
    std::string error;
    if (!WriteStaged(number, &error)) {
        Log::Error(std::string(kLogNotSaved) + error);
        lastSaveFailed_ = true;
        return;
    }
    lastSaveFailed_ = false;
}

bool PlayerPrefs::Dirty() {
    std::lock_guard lock(g_stagedMutex);
    // The second test covers a copy that is staged but not written, for which g_dirty is already
    // down.
    return g_dirty || g_writtenNumber < g_staged.number;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store()[key] = value;
    // Set after Store(), whose first call may load the file and lower the flag.
    g_dirty = true;
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& s = Store();
    auto it = s.find(key);
    if (it == s.end()) return defaultValue;
    // Types are not converted: a key holding the float 2.0 gives GetInt the default.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // A non-finite value would be written as null and refused on the next start.
    if (!std::isfinite(value)) {
        Log::Warning(std::string(kLogBadEntry) + key);
        return;
    }
    Store()[key] = value;
    g_dirty = true;
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto& s = Store();
    auto it = s.find(key);
    if (it == s.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    // A value of another type under this key is replaced together with its type.
    Store()[key] = value;
    g_dirty = true;
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& s = Store();
    auto it = s.find(key);
    if (it == s.end()) return defaultValue;
    if (auto* str = std::get_if<std::string>(&it->second)) return *str;
    return defaultValue;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().count(key) > 0;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    // Deleting a key that is not there causes no write.
    if (Store().erase(key)) g_dirty = true;
}
void PlayerPrefs::DeleteAll() {
    Store().clear();
    g_dirty = true;
}

}  // namespace engine
