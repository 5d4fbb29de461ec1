/*
 * Passes user ids, properties, events, screens and errors to cloud analytics and the crash
 * reporter. The plain methods act at once and drop the call without a message unless Ready holds.
 * The coroutine versions first give a running start-up some time, then call the plain method,
 * which makes its usual checks. Nothing is queued, so a call that still comes too early is lost.
 */
#include "services/firebase/FirebaseAnalyticsController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Log.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/sdk/CollectionConsent.h"
#include "services/firebase/FirebaseManager.h"

namespace MyManager::Plugin::Firebase {
namespace {
using platform::analytics::CloudAnalytics;
using platform::analytics::CrashReporter;
using platform::analytics::Parameter;

// A failing service call is logged and the game goes on.
template <class F>
void Guarded(F&& call) {
    // Only exceptions derived from std::exception stop here; others go on to the caller. The call
    // runs before Guarded returns, so the lambdas below may capture by reference.
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, FirebaseAnalyticsController::kServiceFailed);
    }
}

std::string TypeOf(const std::exception& e) {
    int status = 0;
    // Given a null buffer, the function allocates its result with malloc, hence the free below; on
    // failure it returns null, which free accepts. typeid on the reference yields the actual type,
    // so "St13runtime_error" becomes "std::runtime_error".
    char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(e).name();
    std::free(demangled);
    return name;
}

// Shared end of the single-parameter overloads. Only the two names are checked here, so a number 0
// is sent like any other.
void LogOne(const std::string& event_Name, const std::string& parameter_Name, Parameter parameter) {
    if (event_Name.empty() || parameter_Name.empty()) return;
    Guarded([&] { CloudAnalytics::Instance().LogEvent(event_Name, {std::move(parameter)}); });
}
}  // namespace

bool FirebaseAnalyticsController::Ready() {
    // Asked at each call instead of stored, so a changed consent counts from the next call on.
    return FirebaseManager::IsInitialized() && !platform::sdk::CollectionConsent::Declined();
}

void FirebaseAnalyticsController::SetUserId(const std::string& userId) {
    // An empty id is ignored, so this can't be used to clear an earlier one.
    if (!Ready() || userId.empty()) return;
    Guarded([&] { CloudAnalytics::Instance().SetUserId(userId); });
}

void FirebaseAnalyticsController::SetUserProperty(const std::string& property_Name,
                                                  const std::string& property) {
    if (!Ready() || property_Name.empty() || property.empty()) return;
    Guarded([&] { CloudAnalytics::Instance().SetUserProperty(property_Name, property); });
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name) {
    if (!Ready() || event_Name.empty()) return;
    Guarded([&] { CloudAnalytics::Instance().LogEvent(event_Name, {}); });
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                           int value) {
    if (!Ready()) return;
    LogOne(event_Name, parameter_Name, Parameter(parameter_Name, value));
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                           int64_t value) {
    if (!Ready()) return;
    LogOne(event_Name, parameter_Name, Parameter(parameter_Name, value));
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                           double value) {
    if (!Ready()) return;
    LogOne(event_Name, parameter_Name, Parameter(parameter_Name, value));
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name, const std::string& parameter_Name,
                                           const std::string& value) {
    // Unlike the numeric overloads, this one also drops an empty value.
    if (!Ready() || value.empty()) return;
    LogOne(event_Name, parameter_Name, Parameter(parameter_Name, value));
}

void FirebaseAnalyticsController::LogEvent(const std::string& event_Name, const ParameterList& parameters) {
    if (!Ready() || event_Name.empty()) return;
    std::vector<Parameter> list;
    list.reserve(parameters.size());
    for (const auto& entry : parameters) {
        // One empty entry drops the whole event: of three parameters with the second empty, none
        // is sent.
        if (!entry) return;
        list.push_back(*entry);
    }
    CloudAnalytics::Instance().LogEvent(event_Name, list);
}

void FirebaseAnalyticsController::LogException(const std::exception& e) {
    if (!Ready()) return;
    // The type goes along separately from the message, so a subclass passed by base reference is
    // recorded under its own name.
    Guarded([&] { CrashReporter::Instance().RecordException(TypeOf(e), e.what()); });
}

void FirebaseAnalyticsController::LogCrash(const std::string& message) {
    if (!Ready()) return;
    Guarded([&] { CrashReporter::Instance().Log(message); });
}

void FirebaseAnalyticsController::SetCurrentScreen(const std::string& screenName,
                                                   const std::string& screenClass) {
    if (!Ready()) return;
    Guarded([&] {
        CloudAnalytics::Instance().LogEvent(CloudAnalytics::kEventScreenView,
                                            {Parameter(CloudAnalytics::kParameterScreenName, screenName),
                                             Parameter(CloudAnalytics::kParameterScreenClass, screenClass)});
    });
}

engine::Task<void> FirebaseAnalyticsController::WaitWhileStarting() {
    // Waits one second at most, and not at all when no start-up is running. If start-up takes 3 s,
    // the caller goes on after 1 s and Ready drops its call.
    if (FirebaseManager::IsInitializing()) co_await engine::WaitRealSeconds(1);
}

engine::Task<void> FirebaseAnalyticsController::TSetUserId(std::string userId) {
    // Loops, unlike WaitWhileStarting, so the id survives a slow start-up: one of 2.5 s is noticed
    // at the check after about 3 s. If start-up failed, SetUserId still drops the id.
    while (FirebaseManager::IsInitializing())
        co_await engine::WaitRealSeconds(1);
    SetUserId(userId);
}

// Here and in the coroutines below, texts are taken by value: a reference could point to a string
// that is gone when the wait ends.
engine::Task<void> FirebaseAnalyticsController::TSetUserProperty(std::string property_Name,
                                                                 std::string property) {
    co_await WaitWhileStarting();
    SetUserProperty(property_Name, property);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name) {
    co_await WaitWhileStarting();
    LogEvent(event_Name);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name, std::string parameter_Name,
                                                          int value) {
    co_await WaitWhileStarting();
    LogEvent(event_Name, parameter_Name, value);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name, std::string parameter_Name,
                                                          int64_t value) {
    co_await WaitWhileStarting();
    LogEvent(event_Name, parameter_Name, value);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name, std::string parameter_Name,
                                                          double value) {
    co_await WaitWhileStarting();
    LogEvent(event_Name, parameter_Name, value);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name, std::string parameter_Name,
                                                          std::string value) {
    co_await WaitWhileStarting();
    LogEvent(event_Name, parameter_Name, value);
}

engine::Task<void> FirebaseAnalyticsController::TLogEvent(std::string event_Name, ParameterList parameters) {
    co_await WaitWhileStarting();
    LogEvent(event_Name, parameters);
}

// Takes an exception_ptr because it keeps the exception alive over the wait, which a plain
// reference would not.
engine::Task<void> FirebaseAnalyticsController::TLogException(std::exception_ptr e) {
    co_await WaitWhileStarting();
    // rethrow_exception must not be given a null pointer.
    if (!e) co_return;
    try {
        // Throwing it again gives access to the object with its real type, so TypeOf still names
        // it. Anything not derived from std::exception has no what() to report and ends in the
        // catch-all.
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        LogException(error);
    } catch (...) {
    }
}

engine::Task<void> FirebaseAnalyticsController::TLogCrash(std::string message) {
    co_await WaitWhileStarting();
    LogCrash(message);
}

engine::Task<void> FirebaseAnalyticsController::IESetCurrentScreen(std::string screenName,
                                                                   std::string screenClass) {
    co_await WaitWhileStarting();
    SetCurrentScreen(screenName, screenClass);
}

}  // namespace MyManager::Plugin::Firebase
