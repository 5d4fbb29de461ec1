#pragma once

#include <string>
#include <vector>

#include "framework/core/DontDestroySingletonAbstract.h"
#include "services/analytics/EventProperty.h"
#include "services/analytics/USER_PROPERTIES.h"

namespace Analytics {

// Turns event records into events on the main thread: reads the record's properties in order,
// keeps the ones with a value, and hands the event name and the rest as text parameters to the
// analytics facade. Persistent; one instance, made with the first scene.
class TrackerController : public DontDestroySingletonAbstract<TrackerController> {
  public:
    template <class R>
    void LogEvent(const R& eventType) {
        parameterName.clear();
        parameterValue.clear();
        for (const EventProperty<R>& property : R::Properties()) {
            stringCache = property.text(eventType);
            if (stringCache.empty() || stringCache == kSkip) continue;
            parameterName.emplace_back(property.name);
            parameterValue.push_back(stringCache);
        }
        SendTaken();
    }
    void LogEventML(const std::string& eventName);
    void SetUserProperty(const USER_PROPERTIES& eventType);

    void LateStart() override {}

    static constexpr const char* kSkip = "NONE";

  protected:
    void LateAwake() override;

  private:
    // The first pair taken is the event name; the others are its parameters.
    void SendTaken();

    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
    std::string stringCache;
};

}  // namespace Analytics
