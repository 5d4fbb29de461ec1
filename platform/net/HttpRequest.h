#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// One request. HTTPS (with certificate and host checks) is the rule; plain HTTP is refused
// unless one of the two switches below allows it.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 10;
    // http:// to a loopback address literal (127.0.0.0/8 or [::1]): test servers, a local collector.
    bool allowInsecureLoopback = false;
    // A service that offers no HTTPS and is sent no secret.
    bool allowPlainHttp = false;
    size_t maxBodyBytes = 1u << 20;
};

}  // namespace platform
