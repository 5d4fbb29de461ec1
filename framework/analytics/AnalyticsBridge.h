#pragma once

#include <functional>
#include <string>

namespace MyManager::Analytics {

// How the framework reaches the analytics tracker, which lives in a higher layer: the tracker
// installs its sink here. Without one, user properties are dropped (as the tracker drops them
// before its controller exists).
class AnalyticsBridge {
  public:
    using UserPropertySink = std::function<void(const std::string& name, const std::string& value)>;

    static void SetUserPropertySink(UserPropertySink sink);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace MyManager::Analytics
