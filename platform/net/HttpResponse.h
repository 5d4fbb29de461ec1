#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpResult {
    InProgress,
    Success,
    // No answer: refused, unreachable, timed out, TLS failure, body too large.
    ConnectionError,
    // An answer with an HTTP error status (400 and above).
    ProtocolError,
    // Not sent at all: offline, or a URL the client does not allow.
    Refused,
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    long status = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Safe to log: query strings and credentials are cut from any URL in it.
    std::string error;

    bool ok() const { return result == HttpResult::Success; }
    bool done() const { return result != HttpResult::InProgress; }
    // The last header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace platform
