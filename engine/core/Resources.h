#pragma once

#include <optional>
#include <string>

namespace engine {

// Game assets by path relative to the assets folder; paths that leave it are refused.
class Resources {
  public:
    // --assets-dir, else $ZORVIK_ASSETS_DIR, else "assets" beside the program, else the source tree's.
    static void SetAssetsDir(const std::string& dir);
    static const std::string& AssetsDir();
    // Full path of an asset, or nothing when the path is unsafe (absolute, "..", NUL).
    static std::optional<std::string> PathOf(const std::string& relative);
    static std::optional<std::string> LoadText(const std::string& relative);
    // Tries the path as given, then with each extension (".json", ".txt") appended.
    static std::optional<std::string> LoadTextAsset(const std::string& relativeNoExt);
    static bool Exists(const std::string& relative);
    static bool IsSafeRelative(const std::string& relative);
};

}  // namespace engine
