#pragma once

#include <cstddef>
#include <string>

namespace platform::collector {

// Where and how a local event log also posts its lines. Off while the endpoint is empty.
struct CollectorSettings {
    std::string endpoint;
    size_t batchSize = 50;
    double retrySeconds = 5;
    double maxRetrySeconds = 300;
    long timeoutMs = 10000;

    bool Enabled() const { return !endpoint.empty(); }

    // The endpoint lives in the preference store under "<stem>_collector_url" (for example
    // "analytics_collector_url"); nothing is posted unless a player or a test sets it.
    static CollectorSettings FromPreferences(const std::string& stem);
    static std::string PreferenceKey(const std::string& stem);
};

}  // namespace platform::collector
