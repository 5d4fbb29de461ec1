#pragma once

#include <optional>
#include <string>

namespace engine {

// The persistent data folder and safe file writes.
class Files {
  public:
    // --data-dir, else $ZORVIK_DATA_DIR, else $XDG_DATA_HOME/zorvik, else ~/.local/share/zorvik.
    static std::string ResolveDataDir(const std::string& flagValue);
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();
    static bool EnsureDir(const std::string& dir);

    // Temp file, fsync, rename, fsync of the folder: a crash leaves the old or the new file.
    static bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
};

}  // namespace engine
