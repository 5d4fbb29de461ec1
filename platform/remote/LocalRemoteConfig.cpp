#include "platform/remote/LocalRemoteConfig.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/net/HttpClient.h"

namespace platform::remote {
namespace {
using Json = nlohmann::json;

std::string DataPath(const char* file) {
    return engine::Files::DataDir() + "/" + file;
}

int64_t SystemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(cloud::CloudSettings settings, Clock clock)
    : settings_(std::move(settings)), clock_(clock ? std::move(clock) : Clock(SystemMillis)) {
    LoadCache();
}

int64_t LocalRemoteConfig::Now() const {
    return clock_();
}

bool LocalRemoteConfig::ParseDocument(const std::string& text, Values& out) {
    Json doc = engine::JsonReader::Parse<Json>(text);
    if (doc.is_discarded() || !doc.is_object()) return false;
    Values values;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_null()) continue;
        // Nested JSON values ("Firebase_Remote_Data") arrive as their text.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    out = std::move(values);
    return true;
}

void LocalRemoteConfig::FetchAsync(double /*cacheSeconds*/, std::function<void(FetchTaskState)> onDone) {
    if (request_) {
        info_.lastFetchStatus = LastFetchStatus::Pending;
        completions_.push_back([onDone] {
            if (onDone) onDone(FetchTaskState::RanToCompletion);
        });
        return;
    }
    onFetched_ = std::move(onDone);
    if (info_.throttledEndTime > Now()) return Fail(FetchFailureReason::Throttled, "throttled");

    if (settings_.remoteConfigUrl.empty()) {
        const std::string path = DataPath(kLocalFile);
        if (!engine::Files::Exists(path)) return Fail(FetchFailureReason::Error, kNoSource);
        Values values;
        auto text = engine::Files::ReadAll(path);
        if (!text || !ParseDocument(*text, values))
            return Fail(FetchFailureReason::Error, std::string(kBadDocument) + kLocalFile);
        return Succeed(std::move(values));
    }
    if (engine::Application::offline()) return Fail(FetchFailureReason::Error, kOffline);

    HttpRequest request;
    request.url = settings_.remoteConfigUrl;
    request.timeoutSeconds = settings_.remoteConfigTimeoutSeconds;
    request.allowInsecureLoopback = settings_.allowInsecureLoopback;
    request.headers.emplace_back("Accept", "application/json");
    info_.lastFetchStatus = LastFetchStatus::Pending;
    request_ = HttpClient::Shared().Get(std::move(request));
}

void LocalRemoteConfig::OnHttpAnswer() {
    const HttpResponse response = request_->response();
    request_.reset();
    if (response.status == 429) {
        double seconds = settings_.remoteConfigThrottleSeconds;
        if (auto after = response.Header("Retry-After")) {
            int parsed = 0;
            auto [end, ec] = std::from_chars(after->data(), after->data() + after->size(), parsed);
            if (ec == std::errc() && end == after->data() + after->size() && parsed > 0) seconds = parsed;
        }
        info_.throttledEndTime = Now() + static_cast<int64_t>(seconds * 1000);
        SaveCache();
        return Fail(FetchFailureReason::Throttled, "throttled by the server");
    }
    if (!response.ok()) return Fail(FetchFailureReason::Error, std::string(kRequestFailed) + response.error);
    Values values;
    if (!ParseDocument(response.body, values))
        return Fail(FetchFailureReason::Error,
                    kBadDocument + HttpClient::RedactUrl(settings_.remoteConfigUrl));
    Succeed(std::move(values));
}

void LocalRemoteConfig::Succeed(Values values) {
    fetched_ = std::move(values);
    info_.fetchTime = Now();
    SaveCache();
    Finish(FetchTaskState::RanToCompletion, LastFetchStatus::Success, FetchFailureReason::Invalid);
}

void LocalRemoteConfig::Fail(FetchFailureReason reason, const std::string& why) {
    if (reason == FetchFailureReason::Throttled)
        engine::Log::Info(std::string("Remote config: ") + why);
    else
        engine::Log::Warning(why);
    Finish(FetchTaskState::Faulted, LastFetchStatus::Failure, reason);
}

void LocalRemoteConfig::Finish(FetchTaskState state, LastFetchStatus status, FetchFailureReason reason) {
    info_.lastFetchStatus = status;
    info_.lastFetchFailureReason = reason;
    completions_.push_back([done = std::move(onFetched_), state] {
        if (done) done(state);
    });
    onFetched_ = nullptr;
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
    completions_.push_back([this, onDone = std::move(onDone)] {
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        SaveCache();
        if (onDone) onDone(changed);
    });
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

void LocalRemoteConfig::Update() {
    if (request_ && request_->IsDone()) OnHttpAnswer();
    std::deque<std::function<void()>> ready;
    ready.swap(completions_);
    for (auto& completion : ready)
        completion();
}

void LocalRemoteConfig::LoadCache() {
    const std::string path = DataPath(kCacheFile);
    if (!engine::Files::Exists(path)) return;
    auto text = engine::Files::ReadAll(path);
    Json doc = text ? engine::JsonReader::Parse<Json>(*text) : Json();
    try {
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        Values fetched = doc.at("fetched").get<Values>();
        Values active = doc.at("active").get<Values>();
        info_.fetchTime = doc.value("fetch_time", int64_t{0});
        info_.throttledEndTime = doc.value("throttled_end_time", int64_t{0});
        fetched_ = std::move(fetched);
        active_ = std::move(active);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kBadCache) + e.what());
        info_ = ConfigInfo{};
    }
}

void LocalRemoteConfig::SaveCache() const {
    Json doc = {{"fetched", fetched_},
                {"active", active_},
                {"fetch_time", info_.fetchTime},
                {"throttled_end_time", info_.throttledEndTime}};
    std::string error;
    if (!engine::Files::WriteAtomic(DataPath(kCacheFile), doc.dump(2), &error))
        engine::Log::Warning(std::string("Remote config: cache not saved: ") + error);
}

}  // namespace platform::remote
