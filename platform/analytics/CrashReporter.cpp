/*
 * Routes the static access points of the crash reporter to one slot, so Install and Instance work
 * on the same holder.
 */
#include "platform/analytics/CrashReporter.h"

#include "platform/analytics/LocalCrashReporter.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::analytics {
namespace {
using Slot = sdk::ServiceSlot<CrashReporter, LocalCrashReporter>;
}  // namespace

CrashReporter& CrashReporter::Instance() {
    return Slot::Get();
}

void CrashReporter::Install(std::unique_ptr<CrashReporter> reporter) {
    Slot::Install(std::move(reporter));
}

}  // namespace platform::analytics
