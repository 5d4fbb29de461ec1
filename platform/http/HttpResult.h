#pragma once

#include <string>

namespace platform::http {

// How one request ended: a transport error leaves status 0 and says why in error.
struct HttpResult {
    long status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

}  // namespace platform::http
