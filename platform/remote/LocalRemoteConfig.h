#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/cloud/CloudSettings.h"
#include "platform/net/HttpOperation.h"
#include "platform/remote/RemoteConfig.h"

namespace platform::remote {

// Desktop remote configuration. With an endpoint set (CloudSettings::remoteConfigUrl) a fetch is
// an HTTP GET of a JSON object of key -> text; without one, "remote_config.json" in the data
// folder is the back-end, and without that file the fetch fails. Offline, nothing is fetched.
// Fetched and active values, the fetch time and the throttle end are kept in
// "remote_config_cache.json" in the data folder, so active values survive a restart.
class LocalRemoteConfig : public RemoteConfig {
  public:
    using Clock = std::function<int64_t()>;  // unix milliseconds
    explicit LocalRemoteConfig(cloud::CloudSettings settings = cloud::CloudSettings::Load(),
                               Clock clock = {});

    void FetchAsync(double cacheSeconds, std::function<void(FetchTaskState)> onDone) override;
    void ActivateAsync(std::function<void(bool)> onDone) override;
    std::string GetValue(const std::string& key) const override;
    ConfigInfo Info() const override { return info_; }
    void Update() override;

    static constexpr const char* kLocalFile = "remote_config.json";
    static constexpr const char* kCacheFile = "remote_config_cache.json";
    static constexpr const char* kOffline = "Remote config: offline, nothing fetched";
    static constexpr const char* kNoSource = "Remote config: no endpoint and no remote_config.json";
    static constexpr const char* kBadDocument = "Remote config: answer is not a JSON object of texts: ";
    static constexpr const char* kRequestFailed = "Remote config: fetch failed: ";
    static constexpr const char* kBadCache = "Remote config: cache unreadable, starting empty: ";

  private:
    using Values = std::map<std::string, std::string>;
    void Finish(FetchTaskState state, LastFetchStatus status, FetchFailureReason reason);
    void Succeed(Values values);
    void Fail(FetchFailureReason reason, const std::string& why);
    void OnHttpAnswer();
    void LoadCache();
    void SaveCache() const;
    int64_t Now() const;
    static bool ParseDocument(const std::string& text, Values& out);

    cloud::CloudSettings settings_;
    Clock clock_;
    ConfigInfo info_;
    Values fetched_;
    Values active_;
    std::shared_ptr<HttpOperation> request_;
    std::function<void(FetchTaskState)> onFetched_;
    // Completions run on the next Update, as an SDK's continuation would.
    std::deque<std::function<void()>> completions_;
};

}  // namespace platform::remote
