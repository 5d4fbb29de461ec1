/*
 * Turns each event into one JSON object and writes it to the sink, adding the user id and user
 * properties set by earlier calls. Nothing is written while collection is off.
 */
#include "platform/analytics/LocalCloudAnalytics.h"

#include "engine/core/Log.h"
#include "platform/sdk/InstallIdentity.h"

namespace platform::analytics {
namespace {
// The cloud back-end drops such events; the local file keeps them, but says so.
bool BackEndRejects(const std::string& name) {
    // The limit is inclusive: a name of 40 characters passes, one of 41 is reported.
    return name.empty() || name.size() > LocalCloudAnalytics::kMaxNameLength ||
           name.find_first_of(" \t.") != std::string::npos;
}
}  // namespace

LocalCloudAnalytics::LocalCloudAnalytics(std::shared_ptr<collector::EventSink> sink)
    : sink_(sink ? std::move(sink) : collector::EventSink::Shared(kStem)) {}

void LocalCloudAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties_[name] = value;
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collecting_) return;
    // Warns only; the event is still written below.
    if (BackEndRejects(name)) engine::Log::Warning(std::string(kRejectedName) + name);
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit keeps each value's own JSON type, number or text. A repeated parameter name keeps
    // the last value.
    for (const Parameter& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["install_id"] = userId_.empty() ? sdk::InstallIdentity::Get() : userId_;
    line["service"] = "analytics";
    line["name"] = name;
    line["parameters"] = std::move(params);
    line["user_properties"] = userProperties_;
    sink_->Write(line);
}

}  // namespace platform::analytics
