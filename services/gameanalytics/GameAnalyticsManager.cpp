/*
 * Forwards analytics calls to cloud analytics, the social SDK or the attribution SDK, then writes
 * a readable echo to the debug log. The usual path is to reject an empty event name, call the
 * back-end, fill the shared stringBuilder and Flush it. The back-end comes first, so if it throws,
 * no echo claims that the call was made. stringBuilder is one static buffer without a lock, which
 * is why two threads must not be in this class at the same time.
 */
#include "services/gameanalytics/GameAnalyticsManager.h"

#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "services/adjust/AdjustManager.h"
#include "services/analytics/AnalyticsText.h"
#include "services/analytics/InstallId.h"
#include "services/facebook/FacebookManager.h"

namespace MyManager::GameAnalytics {
namespace {
using Analytics::AnalyticsText;
using Plugin::Face::FacebookManager;
using Plugin::Firebase::FirebaseAnalyticsController;
using Plugin::MAdjust::AdjustManager;
}  // namespace

// Logs the buffer and leaves it empty, so the text must be complete before this is called.
// Emptying it here keeps one event's text out of the next one's echo.
void GameAnalyticsManager::Flush() {
    engine::Log::Debug(stringBuilder);
    stringBuilder.clear();
}

// The echo for calls whose log line needs just the event name. The Facebook overload with a value
// and LogRevenue_Adjust use it too, so their value and currency do not show in the log.
void GameAnalyticsManager::EchoEvent(const std::string& event_Name) {
    stringBuilder.clear();
    stringBuilder.append("LogEvent: event_Name: ").append(event_Name).append("\n");
    Flush();
}

void GameAnalyticsManager::EchoEvent(const std::string& event_Name, const std::string& parameter_Name,
                                     const std::string& value) {
    // Cleared again although Flush also clears: if an earlier echo threw halfway, its partial text
    // would otherwise lead this one.
    stringBuilder.clear();
    stringBuilder.append("LogEvent: event_Name: ").append(event_Name).append("\n");
    stringBuilder.append("parameters: ").append(parameter_Name).append("\n");
    stringBuilder.append("value: ").append(value);
    Flush();
}

void GameAnalyticsManager::SetUserId(const std::string& userId) {
    // An explicit id wins and the install id is the fallback. If that is empty as well, kNoUserId
    // is sent, so the back-end gets a non-empty id in every case.
    std::string id = userId.empty() ? Analytics::InstallId::Current() : userId;
    if (id.empty()) id = kNoUserId;
    FirebaseAnalyticsController::SetUserId(id);
    stringBuilder.clear();
    // Compares with the placeholder so that a real id stays out of the log. With no id at all the
    // echo reads "n/a"; with one, passed in or taken from the install, it reads "(install id)".
    stringBuilder.append("SetUserId: userId: ").append(id == kNoUserId ? kNoUserId : kHiddenUserId);
    Flush();
}

void GameAnalyticsManager::SetUserProperty(const std::string& property_Name, const std::string& property) {
    // Both parts are required: an empty value is ignored and does not clear a property set
    // earlier.
    if (property_Name.empty() || property.empty()) return;
    FirebaseAnalyticsController::SetUserProperty(property_Name, property);
    stringBuilder.clear();
    stringBuilder.append("SetUserProperty: property_Name: ").append(property_Name).append("\n");
    stringBuilder.append("property: ").append(property);
    Flush();
}

void GameAnalyticsManager::LogEvent(const std::string& event_Name) {
    if (event_Name.empty()) return;
    FirebaseAnalyticsController::LogEvent(event_Name);
    EchoEvent(event_Name);
}

// The int, int64_t and double overloads keep the number's type on its way to the back-end; only
// the echo turns it into text. An unsigned int argument fits all three equally well and does not
// compile without a cast.
void GameAnalyticsManager::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                    int value) {
    if (event_Name.empty()) return;
    FirebaseAnalyticsController::LogEvent(event_Name, parameter_Name, value);
    EchoEvent(event_Name, parameter_Name, AnalyticsText::Of(value));
}

void GameAnalyticsManager::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                    int64_t value) {
    if (event_Name.empty()) return;
    FirebaseAnalyticsController::LogEvent(event_Name, parameter_Name, value);
    EchoEvent(event_Name, parameter_Name, AnalyticsText::Of(value));
}

void GameAnalyticsManager::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                    double value) {
    if (event_Name.empty()) return;
    FirebaseAnalyticsController::LogEvent(event_Name, parameter_Name, value);
    EchoEvent(event_Name, parameter_Name, AnalyticsText::Of(value));
}

void GameAnalyticsManager::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                    const std::string& value) {
    if (event_Name.empty()) return;
    // The value may be empty; only the event name is checked.
    FirebaseAnalyticsController::LogEvent(event_Name, parameter_Name, value);
    EchoEvent(event_Name, parameter_Name, value);
}

void GameAnalyticsManager::LogEvent(const std::string& event_Name, const ParameterList& parameters) {
    if (event_Name.empty()) return;
    // The list is forwarded whole, before the loop below looks at its entries, so a missing entry
    // affects the echo text but not what is passed on.
    FirebaseAnalyticsController::LogEvent(event_Name, parameters);
    stringBuilder.clear();
    stringBuilder.append("LogEvent: event_Name: ").append(event_Name).append("\n");
    // Each entry with its value: the log is where a freeze or a wrong event is looked for.
    stringBuilder.append("parameters: ");
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The separator goes before every entry but the first, missing ones included. Three
        // entries with the second missing read like "a: 1, (missing), b: 2".
        if (i > 0) stringBuilder.append(", ");
        const auto& entry = parameters[i];
        if (!entry) {
            stringBuilder.append(kMissingParameterText);
            continue;
        }
        stringBuilder.append(entry->name).append(": ");
        std::visit(
            [](const auto& v) {
                // decay_t is needed because v is a const reference, which would never compare
                // equal to plain std::string. The constexpr branch also means that
                // AnalyticsText::Of is not instantiated for the string alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    stringBuilder.append(v);
                else
                    stringBuilder.append(AnalyticsText::Of(v));
            },
            entry->value);
    }
    Flush();
}

void GameAnalyticsManager::LogEvent_Facebook(const std::string& event_Name) {
    if (event_Name.empty()) return;
    FacebookManager::LogEvent(event_Name);
    EchoEvent(event_Name);
}

void GameAnalyticsManager::LogEvent_Facebook(const std::string& event_Name, float value) {
    if (event_Name.empty()) return;
    FacebookManager::LogEvent(event_Name, value);
    EchoEvent(event_Name);
}

void GameAnalyticsManager::LogEvent_Adjust(const std::string& event_Name) {
    if (event_Name.empty()) return;
    AdjustManager::LogEvent(event_Name);
    EchoEvent(event_Name);
}

// The two overloads with key-value pairs forward them without an echo, so these events leave no
// line from this class in the log. The vector form can carry repeated keys and the caller's order;
// the map form has unique keys, sorted.
void GameAnalyticsManager::LogEvent_Adjust(const std::string& event_Name,
                                           const std::map<std::string, std::string>& keyValuePairs) {
    if (event_Name.empty()) return;
    AdjustManager::LogEvent(event_Name, keyValuePairs);
}

void GameAnalyticsManager::LogEvent_Adjust(
    const std::string& event_Name, const std::vector<std::pair<std::string, std::string>>& keyValuePairs) {
    if (event_Name.empty()) return;
    AdjustManager::LogEvent(event_Name, keyValuePairs);
}

void GameAnalyticsManager::LogRevenue_Adjust(const std::string& event_Name, const std::string& currency,
                                             double value) {
    if (event_Name.empty()) return;
    AdjustManager::LogRevenue(event_Name, currency, value);
    EchoEvent(event_Name);
}

// Bypasses stringBuilder, so it can be called while reporting a failure without disturbing a text
// under construction. NotificationManager sends the exceptions it catches from the platform
// service here.
void GameAnalyticsManager::LogException(const std::exception& e) {
    FirebaseAnalyticsController::LogException(e);
    engine::Log::Exception(e);
}

void GameAnalyticsManager::LogCrash(const std::string& message) {
    FirebaseAnalyticsController::LogCrash(message);
    stringBuilder.clear();
    stringBuilder.append("LogCrash: message: ").append(message);
    Flush();
}

void GameAnalyticsManager::SetCurrentScreen(const std::string& screenName) {
    // An empty screen name is still forwarded; the check below it only suppresses the echo. The
    // event methods differ, as they return before the back-end is called.
    FirebaseAnalyticsController::SetCurrentScreen(screenName, className);
    if (screenName.empty()) return;
    stringBuilder.clear();
    stringBuilder.append("SetCurrentScreen: screenName: ").append(screenName).append("\n");
    stringBuilder.append("className: ").append(className);
    Flush();
}

// For a caller with its own screen class instead of the default className. Either argument being
// empty drops the echo, not the call.
void GameAnalyticsManager::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    FirebaseAnalyticsController::SetCurrentScreen(screenName, screenClass);
    if (screenName.empty() || screenClass.empty()) return;
    stringBuilder.clear();
    stringBuilder.append("SetCurrentScreen: screenName: ").append(screenName).append("\n");
    stringBuilder.append("className: ").append(screenClass);
    Flush();
}

}  // namespace MyManager::GameAnalytics
