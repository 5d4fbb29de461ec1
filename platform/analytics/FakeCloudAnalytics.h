/*
 * Records analytics calls in public vectors that a test reads back in call order. Each override
 * first passes through the one-shot failure check and only then stores its arguments, so a call
 * that throws leaves no record.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/CloudAnalytics.h"

namespace platform::analytics {

// Captures every call for tests; can be told to throw from the next call.
class FakeCloudAnalytics : public CloudAnalytics {
  public:
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        MaybeThrow();
        collectionSwitches.push_back(enabled);
    }
    void SetUserId(const std::string& userId) override {
        MaybeThrow();
        userIds.push_back(userId);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        MaybeThrow();
        userProperties.emplace_back(name, value);
    }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        // Copies the parameters, so the record outlives the caller's vector.
        MaybeThrow();
        events.push_back({name, parameters});
    }

    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<std::string> userIds;
    std::vector<bool> collectionSwitches;
    // The next call throws this (once).
    std::string throwNext;

  private:
    void MaybeThrow() {
        if (throwNext.empty()) return;
        // The text is emptied before the throw, which makes the failure happen once: with "x" set,
        // the first call throws "x" and the second is recorded.
        std::string what = std::exchange(throwNext, {});
        throw std::runtime_error(what);
    }
};

}  // namespace platform::analytics
