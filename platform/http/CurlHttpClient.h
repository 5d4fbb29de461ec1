#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpResult.h"

namespace platform::http {

// A small non-blocking HTTP client over libcurl's multi interface: requests advance only inside
// Poll(), which the owner calls from the frame loop, so callbacks always run on the caller's thread.
// Only https (verified) goes out; plain http is refused except to 127.0.0.1, where tests run their
// servers. Nothing is sent while the application is offline.
class CurlHttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;

    CurlHttpClient();
    ~CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Starts a POST. Returns false (and calls nothing) when the link is refused or the run is offline.
    bool Post(const std::string& url, std::string body, const std::vector<std::string>& headers,
              Callback done, long timeoutMs = 10000);
    // Moves running transfers on without blocking and runs the callbacks of the finished ones.
    void Poll();
    bool Busy() const;

    // https to any host, http only to 127.0.0.1; no user name or password in the link.
    static bool IsAllowedUrl(const std::string& url);

    static constexpr const char* kRefusedUrl = "HTTP request refused (only https, or http to 127.0.0.1): ";

  private:
    struct Transfer;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::http
