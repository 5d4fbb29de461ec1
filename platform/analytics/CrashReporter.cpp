#include "platform/analytics/CrashReporter.h"

#include "platform/analytics/LocalCrashReporter.h"

namespace platform::analytics {
namespace {
std::unique_ptr<CrashReporter>& Slot() {
    static std::unique_ptr<CrashReporter> slot;
    return slot;
}
}  // namespace

CrashReporter& CrashReporter::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LocalCrashReporter>();
    return *slot;
}

void CrashReporter::Install(std::unique_ptr<CrashReporter> reporter) {
    Slot() = std::move(reporter);
}

}  // namespace platform::analytics
