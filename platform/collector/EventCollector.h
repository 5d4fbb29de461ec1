#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/collector/CollectorSettings.h"
#include "platform/collector/EventOutbox.h"
#include "platform/net/HttpClient.h"

namespace platform::collector {

// Posts event lines to an HTTP collector in batches (newline-separated JSON). A batch leaves the
// outbox only when the collector has answered 2xx; on any failure it stays and is tried again after
// a growing pause, also across restarts. Poll() from the frame loop drives everything.
class EventCollector {
  public:
    using Clock = std::function<double()>;

    // The clock gives seconds (the engine's unscaled time unless a test passes its own).
    EventCollector(CollectorSettings settings, std::string outboxPath, Clock clock = {});

    void Add(const std::string& line);
    void Poll();
    size_t Pending() const { return outbox_.Size(); }
    bool Sending() const { return inFlight_ > 0; }
    const CollectorSettings& Settings() const { return settings_; }

    static constexpr const char* kBatchFailed = "Event collector unreachable, keeping events for later: ";
    static constexpr const char* kEndpointRefused = "Event collector endpoint refused, events stay in ";

  private:
    void OnAnswer(const HttpResponse& response);

    CollectorSettings settings_;
    EventOutbox outbox_;
    Clock clock_;
    // Dropping it (with the collector) aborts the transfer; the batch stays in the outbox.
    std::shared_ptr<HttpOperation> request_;
    size_t inFlight_ = 0;
    double nextAttempt_ = 0;
    double backoff_;
    bool refused_ = false;
};

}  // namespace platform::collector
