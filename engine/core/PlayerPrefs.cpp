#include "engine/core/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
bool g_dirty = false;
bool g_loaded = false;
constexpr const char* kFileName = "prefs.json";
}  // namespace

std::map<std::string, PlayerPrefs::Value>& PlayerPrefs::Store() {
    static std::map<std::string, Value> store;
    if (!g_loaded) {
        g_loaded = true;
        Load();
    }
    return store;
}

std::string PlayerPrefs::FilePath() {
    return Files::DataDir() + "/" + kFileName;
}

void PlayerPrefs::Load() {
    g_loaded = true;
    auto& store = Store();
    store.clear();
    g_dirty = false;
    std::string path = FilePath();
    if (!Files::Exists(path)) return;
    auto text = Files::ReadAll(path);
    if (!text) {
        Log::Warning("Preferences could not be read: " + path);
        return;
    }
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [key, entry] : j.items()) {
            const std::string type = entry.value("t", "");
            if (type == "i")
                store[key] = entry.at("v").get<int>();
            else if (type == "f")
                store[key] = entry.at("v").get<float>();
            else if (type == "s")
                store[key] = entry.at("v").get<std::string>();
        }
    } catch (const std::exception& e) {
        store.clear();
        std::string aside = path + ".damaged";
        std::rename(path.c_str(), aside.c_str());
        Log::Warning(std::string("Preferences file is damaged and was set aside: ") + e.what());
    }
}

void PlayerPrefs::Save() {
    if (!g_dirty) return;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : Store()) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"t", "i"}, {"v", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"t", "f"}, {"v", *f}};
        else
            j[key] = {{"t", "s"}, {"v", std::get<std::string>(v)}};
    }
    std::string error;
    Files::EnsureDir(Files::DataDir());
    if (!Files::WriteAtomic(FilePath(), j.dump(1), &error)) {
        Log::Error("Preferences could not be saved: " + error);
        return;
    }
    g_dirty = false;
}

bool PlayerPrefs::Dirty() {
    return g_dirty;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store()[key] = value;
    g_dirty = true;
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& s = Store();
    auto it = s.find(key);
    if (it == s.end()) return defaultValue;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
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
    if (Store().erase(key)) g_dirty = true;
}
void PlayerPrefs::DeleteAll() {
    Store().clear();
    g_dirty = true;
}

}  // namespace engine
