#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace platform {

// GET and POST requests through libcurl's multi interface, advanced from the frame loop (each waiting
// caller polls once per frame); nothing blocks the main thread. Offline, nothing is sent.
// Time-outs follow the engine's real-time clock as well as the wall clock.
class HttpClient {
  public:
    static HttpClient& Shared();

    std::shared_ptr<HttpOperation> Get(HttpRequest request);
    // Sends `body` as it is, with `contentType` as its Content-Type. Redirects are not followed.
    std::shared_ptr<HttpOperation> Post(HttpRequest request, std::string body, std::string contentType);
    // Waits frame by frame until the answer (or failure) is there.
    static engine::Task<HttpResponse> Fetch(HttpRequest request);

    // Advances every transfer and finishes those that are done or past their deadline.
    void Poll();
    size_t ActiveCount() const;

    // The URL without user info, query or fragment, for logs.
    static std::string RedactUrl(std::string_view url);
    // Escapes a value for use inside a URL (tokens from settings).
    static std::string Escape(std::string_view value);
    static bool IsLoopbackHost(std::string_view host);
    // Why the request's URL would be refused (empty when it may go out), without sending anything.
    static std::string UrlRefusal(const HttpRequest& request);

    static constexpr const char* kOffline = "Request refused: offline";
    static constexpr const char* kRefusedScheme = "Request refused: only https is allowed: ";
    static constexpr const char* kBadUrl = "Request refused: malformed URL";
    static constexpr const char* kCredentials = "Request refused: credentials in the URL";
    static constexpr const char* kTimeout = "Request timeout";
    static constexpr const char* kTooLarge = "Response body too large";

  private:
    HttpClient();
    // A GET unless postBody is given.
    std::shared_ptr<HttpOperation> Start(HttpRequest request, std::string* postBody);
    std::shared_ptr<HttpOperation::ClientState> state_;
};

}  // namespace platform
