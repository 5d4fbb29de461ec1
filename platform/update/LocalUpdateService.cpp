/*
 * Answers update requests from a layered configuration after a delay. Each request returns an
 * unfinished operation at once, and a timer fills it in when Update pumps the timers, so callers
 * poll isDone and must keep Update running.
 */
#include "platform/update/LocalUpdateService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/sdk/LayeredConfig.h"

namespace platform::update {
namespace {
using nlohmann::json;

// A missing key or a value that isn't a string leaves the earlier text in place.
void ApplyText(const json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}
}  // namespace

// Lays one JSON text over the current values, so keys it lacks keep what an earlier layer set.
// Text that isn't an object changes nothing and returns false.
bool LocalUpdateConfig::Apply(const std::string& jsonText) {
    json object = json::parse(jsonText, nullptr, false);
    if (!object.is_object()) return false;
    // Changes gather in a copy, which replaces the current values only at the end.
    LocalUpdateConfig next = *this;
    if (auto it = object.find("answerSeconds"); it != object.end() && it->is_number())
        next.answerSeconds = std::clamp(it->get<double>(), 0.0, 60.0);
    if (auto it = object.find("availability"); it != object.end()) {
        // A value that isn't a string is dumped to text so the warning can show it: 3 becomes "3",
        // which matches no name, and the earlier availability stays.
        const std::string name = it->is_string() ? it->get<std::string>() : it->dump();
        if (auto value = AvailabilityNamed(name))
            next.info.availability = *value;
        else
            engine::Log::Warning(std::string(kBadAvailability) + name);
    }
    // 9 becomes 5 and -1 becomes 0, while 2.5 is ignored because it isn't an integer.
    if (auto it = object.find("priority"); it != object.end() && it->is_number_integer())
        next.info.priority = std::clamp(it->get<int>(), 0, 5);
    // A key that is present but negative or not an integer clears the value, so a later layer can
    // write null to undo an earlier number. An absent key keeps it.
    if (auto it = object.find("stalenessDays"); it != object.end()) {
        if (it->is_number_integer() && it->get<int>() >= 0)
            next.info.stalenessDays = it->get<int>();
        else
            next.info.stalenessDays.reset();
    }
    ApplyText(object, "checkError", next.checkError);
    ApplyText(object, "startResult", next.startResult);
    ApplyText(object, "completeResult", next.completeResult);
    *this = std::move(next);
    return true;
}

LocalUpdateConfig LocalUpdateConfig::Load() {
    LocalUpdateConfig config;
    sdk::ApplyLayeredConfig(
        kAssetFile, kDataFile, [&config](const std::string& text) { return config.Apply(text); },
        kUnreadable);
    return config;
}

LocalUpdateService::LocalUpdateService() : LocalUpdateService(LocalUpdateConfig::Load()) {}

LocalUpdateService::LocalUpdateService(LocalUpdateConfig config) : config_(std::move(config)) {}

std::shared_ptr<UpdateOperation> LocalUpdateService::GetAppUpdateInfo() {
    auto op = std::make_shared<UpdateOperation>();
    // The configuration is read when the timer fires. Either info or error is filled in, not both.
    timers_.After(config_.answerSeconds, [this, op] {
        if (config_.checkError.empty())
            op->info = config_.info;
        else
            op->error = config_.checkError;
        // Set last, so whoever sees isDone finds the result already in place.
        op->isDone = true;
    });
    return op;
}

// The code is fixed at the time of the request, unlike the check, which reads its configuration on
// answering.
std::shared_ptr<UpdateOperation> LocalUpdateService::Answer(std::string resultCode) {
    auto op = std::make_shared<UpdateOperation>();
    timers_.After(config_.answerSeconds, [op, code = std::move(resultCode)] {
        op->resultCode = code;
        op->isDone = true;
    });
    return op;
}

std::shared_ptr<UpdateOperation> LocalUpdateService::StartUpdate(bool immediate) {
    engine::Log::Info(immediate ? kLogImmediate : kLogFlexible);
    return Answer(config_.startResult);
}

std::shared_ptr<UpdateOperation> LocalUpdateService::CompleteUpdate() {
    engine::Log::Info(kLogComplete);
    return Answer(config_.completeResult);
}

void LocalUpdateService::Update() {
    timers_.Pump();
}

}  // namespace platform::update
