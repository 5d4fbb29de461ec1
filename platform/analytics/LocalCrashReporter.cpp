/*
 * Writes handled errors and log messages to one sink as JSON lines, told apart by their "kind"
 * member. Both paths check the collection switch before building anything, so what arrives while
 * it is off is dropped, not kept for later.
 */
#include "platform/analytics/LocalCrashReporter.h"

#include "platform/sdk/InstallIdentity.h"

namespace platform::analytics {

// A null sink, the default, selects the shared one for kStem.
LocalCrashReporter::LocalCrashReporter(std::shared_ptr<collector::EventSink> sink)
    : sink_(sink ? std::move(sink) : collector::EventSink::Shared(kStem)) {}

void LocalCrashReporter::RecordException(const std::string& type, const std::string& message) {
    if (!collecting_) return;
    nlohmann::ordered_json line;
    line["install_id"] = sdk::InstallIdentity::Get();
    line["kind"] = "non_fatal";
    line["type"] = type;
    line["message"] = message;
    sink_->Write(line);
}

void LocalCrashReporter::Log(const std::string& message) {
    if (!collecting_) return;
    nlohmann::ordered_json line;
    line["install_id"] = sdk::InstallIdentity::Get();
    line["kind"] = "log";
    line["message"] = message;
    sink_->Write(line);
}

}  // namespace platform::analytics
