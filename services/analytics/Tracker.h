#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Analytics {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// Placeholder of the analytics entry point: turns a record into its event name and parameters
// (empty texts and NONE left out) and raises them for whoever listens. The analytics issue
// completes it (main-thread posting, the tracker controller, the analytics facade, milestones).
class Tracker {
  public:
    inline static engine::Event<const std::string&, const EventParameters&> OnLogEvent;
    inline static engine::Event<const std::string&, const std::string&> OnSetUserProperty;

    // Record: `EventParameters Fields() const`, the event name first.
    template <class Record>
    static void LogEvent(const Record& record) {
        EventParameters taken;
        for (auto& [name, text] : record.Fields())
            if (!text.empty() && text != "NONE") taken.emplace_back(name, text);
        if (taken.empty()) return;
        std::string eventName = taken.front().second;
        taken.erase(taken.begin());
        OnLogEvent.Invoke(eventName, taken);
    }
    template <class Record>
    static void SetUserProperties(const Record& record) {
        auto fields = record.Fields();
        if (fields.size() < 2 || fields[1].second.empty()) return;
        OnSetUserProperty.Invoke(fields[0].second, fields[1].second);
    }
};

}  // namespace Analytics
