#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/firebase/FirebaseAnalyticsController.h"

namespace MyManager::GameAnalytics {

// The one door to the analytics back-ends: checks the arguments, forwards to cloud analytics, the
// social SDK or the attribution SDK, and echoes what it sent to the log (at debug level). Main
// thread only; other threads go through Analytics::Tracker.
class GameAnalyticsManager {
  public:
    using ParameterList = Plugin::Firebase::ParameterList;

    // An empty id means this install's analytics id; the id itself is never written to the log.
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& property_Name, const std::string& property);
    static void LogEvent(const std::string& event_Name);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, int value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, int64_t value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name, double value);
    static void LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                         const std::string& value);
    static void LogEvent(const std::string& event_Name, const ParameterList& parameters);
    static void LogEvent_Facebook(const std::string& event_Name);
    static void LogEvent_Facebook(const std::string& event_Name, float value);
    static void LogEvent_Adjust(const std::string& event_Name);
    static void LogEvent_Adjust(const std::string& event_Name,
                                const std::map<std::string, std::string>& keyValuePairs);
    static void LogEvent_Adjust(const std::string& event_Name,
                                const std::vector<std::pair<std::string, std::string>>& keyValuePairs);
    static void LogRevenue_Adjust(const std::string& event_Name, const std::string& currency, double value);
    static void LogException(const std::exception& e);
    static void LogCrash(const std::string& message);
    static void SetCurrentScreen(const std::string& screenName);
    static void SetCurrentScreen(const std::string& screenName, const std::string& className);

    // The screen class reported with every screen view: the desktop host's.
    static constexpr const char* className = "ZorvikDesktopHost";
    static constexpr const char* kNoUserId = "n/a";
    static constexpr const char* kHiddenUserId = "(install id)";
    // What a parameter list shows in the echo: its type, not its entries.
    // Shown in the echo of a parameter list for an entry that is missing (the event is dropped).
    static constexpr const char* kMissingParameterText = "(missing)";

  private:
    static void EchoEvent(const std::string& event_Name);
    static void EchoEvent(const std::string& event_Name, const std::string& parameter_Name,
                          const std::string& value);
    static void Flush();

    inline static std::string stringBuilder;
};

}  // namespace MyManager::GameAnalytics
