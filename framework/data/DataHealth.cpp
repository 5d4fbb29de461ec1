/*
 * Logs each reported failure but shows the toast only once per kind, using two static flags that
 * stay set until Reset.
 */
#include "framework/data/DataHealth.h"

#include "engine/core/Log.h"
#include "platform/toast/PlatformToast.h"

namespace MyManager::DataSystem {

void DataHealth::ReportSaveFailed(const std::string& what) {
    engine::Log::Error(std::string(kLogSaveFailed) + what);
    // Checked after logging: three failed saves leave three log lines, each with its own detail,
    // but one toast.
    if (saveFailed_) return;
    saveFailed_ = true;
    platform::toast::PlatformToast::Show(kToastCannotSave);
}

void DataHealth::ReportRecordLost(const std::string& fileName, const std::string& keptAt) {
    engine::Log::Error(std::string(kLogRecordLost) + fileName +
                       (keptAt.empty() ? "" : " (kept at " + keptAt + ")"));
    if (recordLost_) return;
    recordLost_ = true;
    platform::toast::PlatformToast::Show(kToastRecordLost);
}

void DataHealth::Reset() {
    saveFailed_ = false;
    recordLost_ = false;
}

}  // namespace MyManager::DataSystem
