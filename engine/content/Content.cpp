/*
 * Maps addresses to files and template builders and loads them over several frames in detached
 * tasks. One shared State holds the catalogue entries, the templates and the initialising
 * operation. A load returns a handle at once; its task waits for the catalogue, then loads one
 * entry a frame and adds each asset to the handle. In a load by label, a failed entry is logged
 * and noted while the rest still load.
 */
#include "engine/content/Content.h"
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/video/VideoFile.h"

namespace engine {
namespace {

// One address in either table. Templates have a builder and an empty path; catalogue entries have
// a path and no builder.
struct Entry {
    std::string address;
    std::string path;
    std::vector<std::string> labels;
    TemplateBuilder builder;
};

// The maps hold one entry per address, so a repeated address replaces the earlier one. The
// finished init is kept so later callers get the same operation.
struct State {
    std::string catalogPath = std::string(Content::kDefaultCatalog);
    std::map<std::string, Entry> entries;
    std::map<std::string, Entry> templates;
    std::shared_ptr<ContentOperation> init;
    bool ready = false;
};

State& S() {
    static State s;
    return s;
}

std::string Lower(std::string s) {
    // Taking unsigned char keeps tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Goes by the name, ignoring the extension's case, so "A.PNG" is a sprite. A path without an
// extension counts as video, which covers frame-sequence folders.
ContentAsset::Kind KindOf(const std::string& path) {
    std::string ext = Lower(std::filesystem::path(path).extension().string());
    if (ext == ".json" || ext == ".txt") return ContentAsset::Kind::Text;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return ContentAsset::Kind::Sprite;
    if (ext == ".ogg" || ext == ".wav") return ContentAsset::Kind::Audio;
    if (ext.empty() || VideoFile::IsVideoFileName(path)) return ContentAsset::Kind::Video;
    return ContentAsset::Kind::Other;
}

// Missing labels are fine and leave the list empty. A value that is not an array, or a single
// non-string in it, returns false, and the caller then skips the whole entry.
bool ReadLabels(const nlohmann::json& j, std::vector<std::string>& out) {
    if (!j.contains("labels")) return true;
    if (!j["labels"].is_array()) return false;
    for (const auto& l : j["labels"]) {
        if (!l.is_string()) return false;
        out.push_back(l.get<std::string>());
    }
    return true;
}

// Reads the catalogue into the entries; an entry that is wrong is skipped and logged.
std::string ReadCatalog() {
    State& s = S();
    // Templates are left alone, so those registered before initialising survive the read.
    s.entries.clear();
    auto text = Resources::LoadText(s.catalogPath);
    if (!text) return "missing " + s.catalogPath;
    auto json = engine::JsonReader::Parse<nlohmann::json>(*text);
    if (json.is_discarded() || !json.is_object()) return "malformed " + s.catalogPath;
    if (json.contains("entries") && json["entries"].is_array()) {
        for (const auto& e : json["entries"]) {
            Entry entry;
            // Checked left to right: e must be known as an object before its keys are read.
            if (!e.is_object() || !e.contains("address") || !e["address"].is_string() ||
                !e.contains("path") || !e["path"].is_string() || !ReadLabels(e, entry.labels)) {
                Log::Warning(std::string(Content::kLogBadEntry) + e.dump());
                continue;
            }
            entry.address = e["address"].get<std::string>();
            entry.path = e["path"].get<std::string>();
            if (!Resources::IsSafeRelative(entry.path)) {
                Log::Warning(std::string(Content::kLogBadEntry) + entry.path);
                continue;
            }
            s.entries[entry.address] = entry;
        }
    }
    if (json.contains("folders") && json["folders"].is_array()) {
        for (const auto& f : json["folders"]) {
            std::vector<std::string> labels;
            if (!f.is_object() || !f.contains("path") || !f["path"].is_string() || !ReadLabels(f, labels)) {
                Log::Warning(std::string(Content::kLogBadEntry) + f.dump());
                continue;
            }
            std::string folder = f["path"].get<std::string>();
            auto full = Resources::PathOf(folder);
            // With an error code, a folder that cannot be examined or opened is reported there
            // instead of by an exception.
            std::error_code ec;
            if (!full || !std::filesystem::is_directory(*full, ec)) {
                Log::Warning(std::string(Content::kLogBadEntry) + folder);
                continue;
            }
            std::string prefix = folder;
            if (!prefix.empty() && prefix.back() != '/') prefix += '/';
            for (const auto& file : std::filesystem::directory_iterator(*full, ec)) {
                // Subfolders are passed over, so a frame-sequence folder inside needs an entry of
                // its own.
                if (!file.is_regular_file()) continue;
                std::string rel = prefix + file.path().filename().string();
                // The path doubles as the address: a.png in "Themes BG" becomes "Themes BG/a.png".
                // It replaces a listed entry with that address, since folders are read second.
                s.entries[rel] = Entry{rel, rel, labels, {}};
            }
        }
    }
    // Empty means success to RunInit, even if single entries were skipped.
    return {};
}

Task<void> RunInit(std::shared_ptr<ContentOperation> op) {
    // The wait gives whoever called InitializeAsync time to attach to completed before Finish
    // invokes it.
    co_await NextFrame();
    std::string error = ReadCatalog();
    // Set before Finish, so listeners already see IsInitialized as true. It is set on failure too,
    // which lets templates load without a catalogue.
    S().ready = true;
    if (!error.empty()) {
        Log::Error(std::string(Content::kLogBadCatalog) + error);
        op->Finish(ContentStatus::Failed, error);
        co_return;
    }
    op->Finish(ContentStatus::Succeeded);
}

// A template hides a catalogue entry with the same address. The pointer leads into the map and
// dies with its entry, so don't keep it across a wait.
const Entry* Find(const std::string& address) {
    State& s = S();
    if (auto it = s.templates.find(address); it != s.templates.end()) return &it->second;
    if (auto it = s.entries.find(address); it != s.entries.end()) return &it->second;
    return nullptr;
}

// Loads one entry; nothing (with the reason) when it cannot.
std::shared_ptr<const ContentAsset> LoadEntry(const Entry& e, std::string& error) {
    auto asset = std::make_shared<ContentAsset>();
    asset->address = e.address;
    asset->path = e.path;
    asset->labels = e.labels;
    // Templates have no path, so they must be handled before the kind is taken from it.
    if (e.builder) {
        asset->kind = ContentAsset::Kind::Template;
        asset->builder = e.builder;
        return asset;
    }
    asset->kind = KindOf(e.path);
    switch (asset->kind) {
        case ContentAsset::Kind::Text: {
            auto text = Resources::LoadText(e.path);
            if (!text) {
                error = "missing " + e.path;
                return nullptr;
            }
            asset->text = std::move(*text);
            break;
        }
        case ContentAsset::Kind::Sprite:
            if (!Resources::Exists(e.path)) {
                error = "missing " + e.path;
                return nullptr;
            }
            asset->sprite = Sprites::Load(e.path);
            break;
        case ContentAsset::Kind::Audio:
            if (!Resources::Exists(e.path)) {
                error = "missing " + e.path;
                return nullptr;
            }
            asset->audio = AudioClipAsset::Load(e.path, true);
            if (!asset->audio || asset->audio->loadState() == AudioClipAsset::LoadState::Failed) {
                error = "unreadable " + e.path;
                return nullptr;
            }
            break;
        case ContentAsset::Kind::Video: {
            // A frame-sequence clip is a folder, a video a file.
            const auto full = Resources::PathOf(e.path);
            std::error_code ec;
            if (!full || !std::filesystem::exists(*full, ec)) {
                error = "missing " + e.path;
                return nullptr;
            }
            break;
        }
        // KindOf does not return Template; that label just completes the switch.
        case ContentAsset::Kind::Other:
        case ContentAsset::Kind::Template:
            if (!Resources::Exists(e.path)) {
                error = "missing " + e.path;
                return nullptr;
            }
            break;
    }
    return asset;
}

// Starts initialising if nobody has. A failed catalogue does not stop the load here; addresses it
// lacks are reported as unknown later.
Task<void> EnsureReady() {
    if (S().ready) co_return;
    auto init = Content::InitializeAsync();
    co_await init->Wait();
}

// Does the work of both public loads. When single, addresses holds one address; otherwise its one
// element is a label, replaced by the matching addresses once the catalogue is ready. Parameters
// are taken by value because the detached task outlives the caller's arguments.
Task<void> RunLoad(std::shared_ptr<ContentHandle> handle, std::vector<std::string> addresses,
                   std::function<void(const ContentAsset&)> each, bool single) {
    co_await EnsureReady();
    if (single) {
        if (!Find(addresses.front())) {
            std::string error = "unknown address " + addresses.front();
            Log::Error(std::string(Content::kLogLoadFailed) + addresses.front() + ": " + error);
            handle->Finish(ContentStatus::Failed, error);
            co_return;
        }
    } else {
        addresses = Content::AddressesWithLabel(addresses.front());
    }
    std::vector<std::string> failures;
    for (size_t i = 0; i < addresses.size(); ++i) {
        co_await NextFrame();
        // A release during the wait ends the load here, so no asset is added to a released handle.
        if (!handle->IsValid()) co_return;
        // Looked up afresh after each wait, since the tables may have changed meanwhile.
        const Entry* e = Find(addresses[i]);
        std::string error = e ? std::string() : "unknown address " + addresses[i];
        std::shared_ptr<const ContentAsset> asset = e ? LoadEntry(*e, error) : nullptr;
        if (asset) {
            handle->Add(asset);
            if (each) each(*asset);
        } else {
            Log::Error(std::string(Content::kLogLoadFailed) + addresses[i] + ": " + error);
            failures.push_back(error);
        }
        // Failed entries count as well: after the second of four, progress is 0.5.
        handle->SetProgress(static_cast<float>(i + 1) / static_cast<float>(addresses.size()));
    }
    // An empty label skips the loop and its waits, so it waits a frame here and then succeeds with
    // no assets.
    if (addresses.empty()) co_await NextFrame();
    // One failure makes the whole load Failed, but the assets that did load stay in the handle.
    if (!failures.empty()) {
        std::string all;
        for (const std::string& f : failures)
            all += (all.empty() ? "" : "; ") + f;
        handle->Finish(ContentStatus::Failed, all);
        co_return;
    }
    handle->Finish(ContentStatus::Succeeded);
}

}  // namespace

std::shared_ptr<ContentOperation> Content::InitializeAsync() {
    State& s = S();
    if (s.init) return s.init;
    // Stored before the task starts, so a second call finds it and does not read the catalogue
    // again.
    s.init = std::make_shared<ContentOperation>();
    RunInit(s.init).Detach();
    return s.init;
}

bool Content::IsInitialized() {
    return S().ready;
}

std::shared_ptr<ContentHandle> Content::LoadAssetAsync(const std::string& address) {
    auto handle = std::make_shared<ContentHandle>();
    RunLoad(handle, {address}, {}, true).Detach();
    return handle;
}

std::shared_ptr<ContentHandle> Content::LoadAssetsAsync(const std::string& label,
                                                        std::function<void(const ContentAsset&)> each) {
    auto handle = std::make_shared<ContentHandle>();
    RunLoad(handle, {label}, std::move(each), false).Detach();
    return handle;
}

// Drops the handle's assets and marks it invalid, which also stops a running load at its next
// check. Assets shared elsewhere live on.
void Content::Release(const std::shared_ptr<ContentHandle>& handle) {
    if (handle) handle->ReleaseAssets();
}

// Registering an address again replaces its template. This works before initialising, though
// loading the template still waits for the catalogue.
void Content::RegisterTemplate(const std::string& address, TemplateBuilder builder,
                               std::vector<std::string> labels) {
    S().templates[address] = Entry{address, {}, std::move(labels), std::move(builder)};
}

GameObject* Content::Instantiate(const ContentAsset& asset, Transform* parent) {
    if (asset.kind != ContentAsset::Kind::Template || !asset.builder) return nullptr;
    return asset.builder(parent);
}

// Until the catalogue has been read, this finds templates only.
bool Content::Exists(const std::string& address) {
    return Find(address) != nullptr;
}

std::vector<std::string> Content::AddressesWithLabel(const std::string& label) {
    std::vector<std::string> out;
    State& s = S();
    for (const auto* table : {&s.templates, &s.entries})
        for (const auto& [address, e] : *table)
            if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) out.push_back(address);
    // Two sorted tables were joined, so the list is sorted again; that puts an address found in
    // both side by side, where unique can drop one.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Takes effect at the next catalogue read. Reset restores the default path, so call this after
// Reset and before InitializeAsync.
void Content::SetCatalogPath(const std::string& assetPath) {
    S().catalogPath = assetPath;
}

// The next InitializeAsync starts a new operation. Handles already given out keep their assets.
void Content::Reset() {
    State& s = S();
    s.catalogPath = std::string(kDefaultCatalog);
    s.entries.clear();
    s.templates.clear();
    s.init.reset();
    s.ready = false;
}

}  // namespace engine
