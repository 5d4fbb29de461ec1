/*
 * Loads text tables from JSON into one shared state and answers lookups from it. The first request
 * for the initialisation operation starts a detached coroutine that reads the folder one file a
 * frame; later requests share that operation. Plain lookups use whatever the tables hold at that
 * moment, while the asynchronous one waits for the operation first. Texts with arguments then go
 * through the brace formatter.
 */
#include "engine/localization/Localization.h"
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Tables set by hand live beside those read from files; ready says that reading has ended, not
// that every file was good.
struct State {
    std::string folder = std::string(Localization::kFolder);
    std::map<std::string, std::map<std::string, std::string>> tables;
    std::shared_ptr<ContentOperation> init;
    bool ready = false;
};

State& S() {
    static State s;
    return s;
}

// On false, out is untouched, so the caller never merges half a table.
bool ReadTable(const std::string& assetPath, std::map<std::string, std::string>& out) {
    auto text = Resources::LoadText(assetPath);
    if (!text) return false;
    auto json = engine::JsonReader::Parse<nlohmann::json>(*text);
    if (json.is_discarded() || !json.is_object()) return false;
    // An "entries" member is the wrapper only when it is an object; otherwise the root is the
    // table. Values that are not strings are skipped: { "a": "x", "b": 3 } gives just a.
    const nlohmann::json& entries =
        json.contains("entries") && json["entries"].is_object() ? json["entries"] : json;
    for (const auto& [key, value] : entries.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return true;
}

Task<void> RunInit(std::shared_ptr<ContentOperation> op) {
    // The folder is read after this wait, so a SetFolder made before then still counts.
    co_await NextFrame();
    State& s = S();
    std::vector<std::filesystem::path> files;
    if (auto dir = Resources::PathOf(s.folder)) {
        std::error_code ec;
        // Given an error code, the iterator starts at its end when the folder cannot be opened,
        // which then counts as having no tables.
        for (const auto& f : std::filesystem::directory_iterator(*dir, ec))
            if (f.is_regular_file() && f.path().extension() == ".json") files.push_back(f.path());
    }
    // Directory order is unspecified; sorting fixes the reading order and the order of names in
    // the error text.
    std::sort(files.begin(), files.end());
    std::string errors;
    for (size_t i = 0; i < files.size(); ++i) {
        std::string table = files[i].stem().string();
        std::map<std::string, std::string> entries;
        if (ReadTable(s.folder + "/" + files[i].filename().string(), entries)) {
            // Merging key by key keeps other entries already set in memory; the file wins on
            // shared keys.
            for (auto& [k, v] : entries)
                s.tables[table][k] = v;
        } else {
            Log::Error(std::string(Localization::kLogBadTable) + table);
            errors += (errors.empty() ? "" : "; ") + table;
        }
        op->SetProgress(static_cast<float>(i + 1) / static_cast<float>(files.size()));
        co_await NextFrame();
    }
    // Set before Finish, so whoever waits finds IsReady true, and set even after bad tables so
    // that lookups can use the rest.
    s.ready = true;
    if (!errors.empty()) {
        op->Finish(ContentStatus::Failed, "unreadable tables: " + errors);
        co_return;
    }
    op->Finish(ContentStatus::Succeeded);
}

// Arguments are taken by value because the coroutine needs them after the wait, when the caller's
// strings may be gone.
Task<std::string> LookUpLater(std::string table, std::string key, std::vector<std::string> arguments) {
    auto init = Localization::InitializationOperation();
    co_await init->Wait();
    co_return Localization::GetLocalizedString(table, key, arguments);
}

}  // namespace

std::shared_ptr<ContentOperation> Localization::InitializationOperation() {
    State& s = S();
    if (s.init) return s.init;
    // Stored before the coroutine starts, so every later call shares it. It is kept once finished,
    // even if failed; only Reset allows another read.
    s.init = std::make_shared<ContentOperation>();
    RunInit(s.init).Detach();
    return s.init;
}

bool Localization::IsReady() {
    return S().ready;
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& key) {
    State& s = S();
    // Uses find, as operator[] would add an empty table for each unknown name.
    auto t = s.tables.find(table);
    if (t == s.tables.end()) return {};
    auto e = t->second.find(key);
    return e == t->second.end() ? std::string() : e->second;
}

std::string Localization::GetLocalizedString(const std::string& table, const std::string& key,
                                             const std::vector<std::string>& arguments) {
    std::string text = GetLocalizedString(table, key);
    // Without arguments the text skips Format, so doubled braces stay doubled.
    return arguments.empty() || text.empty() ? text : Format(text, arguments);
}

Task<std::string> Localization::GetLocalizedStringAsync(std::string table, std::string key,
                                                        std::vector<std::string> arguments) {
    return LookUpLater(std::move(table), std::move(key), std::move(arguments));
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // A doubled brace is consumed as a pair before placeholders are looked for: "{{0}}"
        // becomes "{0}" whatever the arguments.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i + 1);
            // One to three characters are allowed between the braces, so stoi sees at most 999 and
            // cannot overflow; "{}" is left as text.
            if (close != std::string_view::npos && close > i + 1 && close - i - 1 <= 3) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric =
                    std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; });
                if (numeric) {
                    size_t index = static_cast<size_t>(std::stoi(std::string(digits)));
                    if (index < arguments.size()) {
                        out += arguments[index];
                        // Jumps past the placeholder. With "7", "Level {0}" gives "Level 7"; the
                        // inserted text is not scanned again, so braces in it survive.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

void Localization::SetFolder(const std::string& assetFolder) {
    S().folder = assetFolder;
}

// Dropping the operation makes the next InitializationOperation call read the folder afresh.
void Localization::Reset() {
    State& s = S();
    s.folder = std::string(kFolder);
    s.tables.clear();
    s.init.reset();
    s.ready = false;
}

void Localization::SetTable(const std::string& table, std::map<std::string, std::string> entries) {
    S().tables[table] = std::move(entries);
}

}  // namespace engine
