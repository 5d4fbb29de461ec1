#pragma once

#include <string>

namespace MyManager::DataSystem {

// What went wrong with the saved data this run. The player is told once per kind of trouble,
// and a headless run ends with a failing exit code when a save failed.
class DataHealth {
  public:
    static void ReportSaveFailed(const std::string& what);
    // Neither the file nor the backup of a record was sound; the record starts afresh.
    static void ReportRecordLost(const std::string& fileName, const std::string& keptAt);

    static bool SaveFailed() { return saveFailed_; }
    static bool RecordLost() { return recordLost_; }
    // A new run (tests).
    static void Reset();

    static constexpr const char* kToastCannotSave =
        "Progress cannot be saved: the data folder is not writable";
    static constexpr const char* kToastRecordLost =
        "Saved progress was damaged and could not be restored; the damaged file was kept";
    static constexpr const char* kLogSaveFailed = "Saving failed: ";
    static constexpr const char* kLogRecordLost = "Record and backup both unsound, starting afresh: ";

  private:
    static inline bool saveFailed_ = false;
    static inline bool recordLost_ = false;
};

}  // namespace MyManager::DataSystem
