/*
 * Passes collected name and value texts to the analytics facade as events, milestones or user
 * properties. The two lists are members reused by each event, filled and sent within one LogEvent
 * call, so calls must not overlap.
 */
#include "services/analytics/TrackerController.h"

#include "services/gameanalytics/GameAnalyticsManager.h"

namespace Analytics {
namespace {
using MyManager::GameAnalytics::GameAnalyticsManager;
}  // namespace

void TrackerController::LateAwake() {
    // Reused by every event; reserved once for the longest record.
    parameterName.reserve(16);
    parameterValue.reserve(16);
}

void TrackerController::SendTaken() {
    // Also keeps size() - 1 below from wrapping round at zero.
    if (parameterName.empty()) return;
    MyManager::Plugin::Firebase::ParameterList parameters;
    parameters.reserve(parameterName.size() - 1);
    // Starts at 1 because pair 0 is the event: its value becomes the event name and its label is
    // not sent. Three pairs give one event with two parameters.
    for (size_t k = 1; k < parameterName.size(); ++k)
        parameters.emplace_back(platform::analytics::Parameter(parameterName[k], parameterValue[k]));
    GameAnalyticsManager::LogEvent(parameterValue[0], parameters);
}

void TrackerController::LogEventML(const std::string& eventName) {
    GameAnalyticsManager::LogEvent(eventName);
    GameAnalyticsManager::LogEvent_Facebook(eventName);
    GameAnalyticsManager::LogEvent_Adjust(eventName);
}

void TrackerController::SetUserProperty(const USER_PROPERTIES& eventType) {
    const auto& properties = USER_PROPERTIES::Properties();
    // Entry 0 gives the name and entry 1 the value, so a shorter list can't be indexed.
    if (properties.size() < 2) return;
    GameAnalyticsManager::SetUserProperty(properties[0].text(eventType), properties[1].text(eventType));
}

}  // namespace Analytics
