#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The key-value preference store: int, float and string by key, kept in "prefs.json" in the
// data folder. Writes are atomic; a damaged file is logged and set aside, never fatal, and one
// bad entry is set aside alone (in "prefs.rejected.json"), keeping every other.
class PlayerPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes now if anything changed.
    static void Save();
    // Changes not yet on disk.
    static bool Dirty();

    // For writes off the main thread: Stage (main thread) takes the store as it is now and gives
    // its number; WriteStaged (any thread) writes the newest staged store unless one at least as
    // new as `number` is on disk already. A store staged and not written stays staged, so the
    // next write takes it.
    static uint64_t Stage();
    static bool WriteStaged(uint64_t number, std::string* error = nullptr);
    // The last write of the store failed (the data folder is not writable).
    static bool LastSaveFailed() { return lastSaveFailed_; }

    // Reads the store of the current data folder (dropping what is in memory).
    static void Load();
    static std::string FilePath();

    static constexpr const char* kLogUnreadable = "Preferences could not be read and were set aside: ";
    static constexpr const char* kLogDamaged = "Preferences file is damaged and was set aside: ";
    static constexpr const char* kLogBadEntry = "Preference entry refused and set aside: ";
    static constexpr const char* kLogRejectedNotKept = "Refused preference entries could not be kept: ";
    static constexpr const char* kLogNotSaved = "Preferences could not be saved: ";

  private:
    using Value = std::variant<int, float, std::string>;
    static std::map<std::string, Value>& Store();
    static inline bool lastSaveFailed_ = false;
};

}  // namespace engine
