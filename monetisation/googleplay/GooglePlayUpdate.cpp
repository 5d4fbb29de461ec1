/*
 * Checks for a newer version and runs the update. TCheckForUpdate stores the service's answer,
 * TStartUpdate goes on only while that answer says an update is available, and Decide picks the
 * flow from its priority and age. Each coroutine that talks to the service copies the client
 * pointer first, so one service is used throughout its waits even if SetAppUpdateManager is called
 * meanwhile.
 */
#include "monetisation/googleplay/GooglePlayUpdate.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace MyManager::Platforms::GooglePlays {

using platform::update::UpdateAvailability;
using platform::update::UpdateOperation;
using platform::update::UpdateService;

namespace {
// Polls the service each frame until it answers (named first: a temporary lambda in a co_await
// does not survive the suspension).
std::function<bool()> Answered(UpdateService* client, std::shared_ptr<UpdateOperation> op) {
    return [client, op] {
        client->Update();
        return op->isDone;
    };
}
}  // namespace

void GooglePlayUpdate::LateAwake() {
    // The desktop stand-in plays the store's part; it only ever logs what an update would do.
    appUpdateManager = &UpdateService::Instance();
    isInitialized = true;
}

GooglePlayUpdate::Decision GooglePlayUpdate::Decide(int p, std::optional<int> s) {
    // Immediate is tested first and so wins where both rules match: priority 3 at 30 days is even
    // but also a multiple of 15, hence Immediate. Priority 5 is Immediate with no known age or at
    // 5, 10, 15 days. The lower bounds keep out 0 days, which would pass each remainder test.
    if ((p == 5 && (!s || (*s >= 5 && *s % 5 == 0))) || (s && *s >= 15 && *s % 15 == 0))
        return Decision::Immediate;
    // Once the age is known, priority plays no part here: 8 days gives Flexible and 7 days gives
    // None, even at priority 5.
    if ((p <= 4 && !s) || (s && *s >= 2 && *s % 2 == 0)) return Decision::Flexible;
    return Decision::None;
}

engine::Task<void> GooglePlayUpdate::TCheckForUpdate() {
    UpdateService* client = appUpdateManager;
    if (!client) {
        engine::Log::Error(kLogNoClient);
        co_return;
    }
    // After a failed check the stored answer stays empty, so TStartUpdate refuses instead of
    // acting on an older one.
    Clear();
    std::shared_ptr<UpdateOperation> op = client->GetAppUpdateInfo();
    std::function<bool()> answered = Answered(client, op);
    co_await engine::WaitUntil(answered);
    if (!op->error.empty()) {
        engine::Log::Error(kPrefix + op->error);
        co_return;
    }
    appUpdateInfo = op->info;
    engine::Log::Info(kPrefix + std::string(platform::update::AvailabilityName(op->info.availability)));
}

bool GooglePlayUpdate::CanCallStartUpdate() const {
    return appUpdateInfo && appUpdateInfo->availability == UpdateAvailability::UpdateAvailable;
}

engine::Task<void> GooglePlayUpdate::TStartUpdate() {
    if (!CanCallStartUpdate()) {
        engine::Log::Error(kLogNotAvailable);
        co_return;
    }
    // Both values are copied because appUpdateInfo may be cleared or replaced while the flow
    // waits, and the log lines at the end still need them.
    const int p = appUpdateInfo->priority;
    const std::optional<int> s = appUpdateInfo->stalenessDays;
    switch (Decide(p, s)) {
        case Decision::Immediate: {
            engine::Task<void> update = UpdateImmediate();
            co_await update;
            break;
        }
        case Decision::Flexible: {
            engine::Task<void> update = UpdateFlexible();
            co_await update;
            break;
        }
        case Decision::None:
            break;
    }
    engine::Log::Info(kPrefix + std::string("priority: ") + std::to_string(p));
    engine::Log::Info(kPrefix + std::string("stalenessDays: ") + (s ? std::to_string(*s) : std::string()));
}

engine::Task<void> GooglePlayUpdate::UpdateImmediate() {
    UpdateService* client = appUpdateManager;
    // Checked again because this method is public and can be entered without TStartUpdate.
    if (!client) co_return;
    engine::Log::Info(kPrefix + std::string("UpdateImmediate"));
    std::shared_ptr<UpdateOperation> op = client->StartUpdate(true);
    std::function<bool()> answered = Answered(client, op);
    co_await engine::WaitUntil(answered);
    engine::Log::Error(kPrefix + op->resultCode);
}

engine::Task<void> GooglePlayUpdate::UpdateFlexible() {
    UpdateService* client = appUpdateManager;
    if (!client) co_return;
    engine::Log::Info(kPrefix + std::string("UpdateFlexible"));
    std::shared_ptr<UpdateOperation> op = client->StartUpdate(false);
    std::function<bool()> answered = Answered(client, op);
    co_await engine::WaitUntil(answered);
    // Only these two results lead on to CompleteUpdate; any other is logged and ends the flow.
    if (op->resultCode != "NoError" && op->resultCode != "NoErrorPartiallyAllowed") {
        engine::Log::Error(kPrefix + op->resultCode);
        co_return;
    }
    std::shared_ptr<UpdateOperation> complete = client->CompleteUpdate();
    // Answered is bound to one operation, so the completion needs a poll of its own.
    std::function<bool()> installed = Answered(client, complete);
    co_await engine::WaitUntil(installed);
    engine::Log::Error(kPrefix + complete->resultCode);
}

}  // namespace MyManager::Platforms::GooglePlays
