/*
 * Holds one sink for the whole process; installing another replaces it, and an empty one makes
 * SetUserProperty do nothing.
 */
#include "framework/analytics/AnalyticsBridge.h"

namespace MyManager::Analytics {
namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
AnalyticsBridge::UserPropertySink& Sink() {
    static AnalyticsBridge::UserPropertySink sink;
    return sink;
}
}  // namespace

void AnalyticsBridge::SetUserPropertySink(UserPropertySink sink) {
    Sink() = std::move(sink);
}

void AnalyticsBridge::SetUserProperty(const std::string& name, const std::string& value) {
    if (Sink()) Sink()(name, value);
}

}  // namespace MyManager::Analytics
