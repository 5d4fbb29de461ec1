#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentAsset.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOperation.h"

namespace engine {

// The content catalogue: labelled groups of files under assets/, listed in
// "data/content_catalog.json", plus templates (object trees built in code) registered by
// address. Everything loads asynchronously, one file a frame, with progress and errors:
//   { "entries": [ { "address": "2025-01", "path": "data/daily/2025-01.json", "labels": ["Daily Challenge"] }
//   ],
//     "folders": [ { "path": "Themes BG/", "labels": ["Themes BG"] } ] }
// A folder lists every file in it, each addressed by its path.
class Content {
  public:
    static constexpr std::string_view kDefaultCatalog = "data/content_catalog.json";
    static constexpr std::string_view kLogBadCatalog = "Content: cannot read the catalogue ";
    static constexpr std::string_view kLogBadEntry = "Content: skipped a catalogue entry: ";
    static constexpr std::string_view kLogLoadFailed = "Content: could not load ";

    // Reads the catalogue (the next frame). Safe to call again: the same operation comes back.
    static std::shared_ptr<ContentOperation> InitializeAsync();
    static bool IsInitialized();

    static std::shared_ptr<ContentHandle> LoadAssetAsync(const std::string& address);
    // Every entry with the label, in address order; `each` runs as each one arrives.
    static std::shared_ptr<ContentHandle> LoadAssetsAsync(const std::string& label,
                                                          std::function<void(const ContentAsset&)> each = {});
    static void Release(const std::shared_ptr<ContentHandle>& handle);

    static void RegisterTemplate(const std::string& address, TemplateBuilder builder,
                                 std::vector<std::string> labels = {});
    // Builds a template asset's tree under the parent; nullptr for any other asset.
    static GameObject* Instantiate(const ContentAsset& asset, Transform* parent = nullptr);

    static bool Exists(const std::string& address);
    static std::vector<std::string> AddressesWithLabel(const std::string& label);

    // Tests and tools: another catalogue file, and a clean slate (templates included).
    static void SetCatalogPath(const std::string& assetPath);
    static void Reset();
};

}  // namespace engine
