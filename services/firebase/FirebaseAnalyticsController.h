#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "platform/analytics/Parameter.h"

namespace MyManager::Plugin::Firebase {

// A parameter list as callers hand it over; an empty slot is a missing entry, which drops the
// whole event.
using ParameterList = std::vector<std::optional<platform::analytics::Parameter>>;

// The game's wrapper over the cloud analytics service and its crash reporter. Every call does
// nothing until the cloud start-up has succeeded.
class FirebaseAnalyticsController {
  public:
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& property_Name, const std::string& property);
    static void LogEvent(const std::string& event_Name);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, int value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, int64_t value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, double value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         const std::string& value);
    // Errors of the service are not caught here: they reach the caller.
    static void LogEvent(const std::string& event_Name, const ParameterList& parameters);
    static void LogException(const std::exception& e);
    static void LogCrash(const std::string& message);
    static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

    // Awaitable forms for callers that may run during the cloud start-up: while it is still running
    // they wait 1 s of real time first (TSetUserId until it has ended), then act as above.
    static engine::Task<void> TSetUserId(std::string userId);
    static engine::Task<void> TSetUserProperty(std::string property_Name, std::string property);
    static engine::Task<void> TLogEvent(std::string event_Name);
    static engine::Task<void> TLogEvent(std::string event_Name, std::string parameter_Name, int value);
    static engine::Task<void> TLogEvent(std::string event_Name, std::string parameter_Name, int64_t value);
    static engine::Task<void> TLogEvent(std::string event_Name, std::string parameter_Name, double value);
    static engine::Task<void> TLogEvent(std::string event_Name, std::string parameter_Name,
                                        std::string value);
    static engine::Task<void> TLogEvent(std::string event_Name, ParameterList parameters);
    static engine::Task<void> TLogException(std::exception_ptr e);
    static engine::Task<void> TLogCrash(std::string message);
    static engine::Task<void> IESetCurrentScreen(std::string screenName, std::string screenClass);

    static constexpr const char* kServiceFailed = "FirebaseAnalyticsController";

  private:
    static bool Ready();
    static engine::Task<void> WaitWhileStarting();
};

}  // namespace MyManager::Plugin::Firebase
