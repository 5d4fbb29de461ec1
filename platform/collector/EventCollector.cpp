#include "platform/collector/EventCollector.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform::collector {

EventCollector::EventCollector(CollectorSettings settings, std::string outboxPath, Clock clock)
    : settings_(std::move(settings)),
      outbox_(std::move(outboxPath)),
      clock_(clock ? std::move(clock) : Clock([] { return engine::Time::unscaledTimeAsDouble(); })),
      backoff_(settings_.retrySeconds) {
    settings_.batchSize = std::max<size_t>(settings_.batchSize, 1);
}

void EventCollector::Add(const std::string& line) {
    outbox_.Push(line);
}

void EventCollector::Poll() {
    client_.Poll();
    if (inFlight_ > 0 || refused_ || outbox_.Empty() || !settings_.Enabled()) return;
    if (engine::Application::offline()) return;
    if (clock_() < nextAttempt_) return;

    std::vector<std::string> batch = outbox_.Front(settings_.batchSize);
    std::string body;
    for (const std::string& line : batch)
        body += line + "\n";
    size_t count = batch.size();
    bool started = client_.Post(
        settings_.endpoint, std::move(body), {"Content-Type: application/x-ndjson"},
        [this, count](const http::HttpResult& result) { OnAnswer(result, count); }, settings_.timeoutMs);
    if (!started) {
        // A link the client will never take is a setting to fix, not an outage to retry.
        if (!engine::Application::offline()) {
            refused_ = true;
            engine::Log::Error(std::string(kEndpointRefused) + outbox_.Path());
        }
        return;
    }
    inFlight_ = count;
}

void EventCollector::OnAnswer(const http::HttpResult& result, size_t count) {
    inFlight_ = 0;
    if (result.Succeeded()) {
        outbox_.DropFront(count);
        backoff_ = settings_.retrySeconds;
        nextAttempt_ = 0;
        return;
    }
    std::string why = result.error.empty() ? "status " + std::to_string(result.status) : result.error;
    engine::Log::Warning(std::string(kBatchFailed) + why);
    nextAttempt_ = clock_() + backoff_;
    backoff_ = std::min(backoff_ * 2, std::max(settings_.maxRetrySeconds, settings_.retrySeconds));
}

}  // namespace platform::collector
