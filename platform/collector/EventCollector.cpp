/*
 * Keeps event lines in a file-backed outbox and posts them from there, one batch in flight at a
 * time. Poll() first settles a finished request through OnAnswer() and then decides whether the
 * next batch may start, so both can happen in one call. inFlight_ carries the batch size from the
 * post to its answer, while nextAttempt_ and backoff_ space out the attempts after failures.
 */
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
    // A batch size of 0 would post an empty body and drop nothing on success, so the outbox would
    // never drain.
    settings_.batchSize = std::max<size_t>(settings_.batchSize, 1);
}

void EventCollector::Add(const std::string& line) {
    outbox_.Push(line);
}

void EventCollector::Poll() {
    if (request_) {
        if (!request_->IsDone()) return;
        OnAnswer(request_->response());
        request_.reset();
    }
    if (refused_ || outbox_.Empty() || !settings_.Enabled()) return;
    if (engine::Application::offline()) return;
    if (clock_() < nextAttempt_) return;

    // The batch is a copy. Lines added while it is in flight go to the back, so the first
    // inFlight_ lines are still the ones sent when the answer comes.
    std::vector<std::string> batch = outbox_.Front(settings_.batchSize);
    std::string body;
    for (const std::string& line : batch)
        body += line + "\n";
    HttpRequest request;
    request.url = settings_.endpoint;
    request.headers = {{"User-Agent", "Zorvik/" + engine::Application::version()}};
    request.timeoutSeconds = settings_.timeoutMs / 1000.0;
    // A collector on this machine may speak plain http; any other host only https.
    request.allowInsecureLoopback = true;
    request_ = HttpClient::Shared().Post(std::move(request), std::move(body), "application/x-ndjson");
    if (request_->response().result == HttpResult::Refused) {
        // A link the client will never take is a setting to fix, not an outage to retry.
        if (!engine::Application::offline()) {
            refused_ = true;
            engine::Log::Error(request_->response().error);
            engine::Log::Error(std::string(kEndpointRefused) + outbox_.Path());
        }
        request_.reset();
        return;
    }
    inFlight_ = batch.size();
}

void EventCollector::OnAnswer(const HttpResponse& response) {
    const size_t count = inFlight_;
    inFlight_ = 0;
    // Only a 2xx answer means the batch arrived; a redirect or an error status keeps it.
    if (response.ok() && response.status >= 200 && response.status < 300) {
        outbox_.DropFront(count);
        backoff_ = settings_.retrySeconds;
        nextAttempt_ = 0;
        return;
    }
    std::string why = response.status != 0 ? "status " + std::to_string(response.status) : response.error;
    engine::Log::Warning(std::string(kBatchFailed) + why);
    nextAttempt_ = clock_() + backoff_;
    // With the defaults the pauses are 5, 10, 20, 40, 80, 160 and then 300 seconds until a batch
    // succeeds. The inner max keeps the cap from falling below the first pause.
    backoff_ = std::min(backoff_ * 2, std::max(settings_.maxRetrySeconds, settings_.retrySeconds));
}

}  // namespace platform::collector
