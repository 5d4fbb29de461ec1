#pragma once

#include <memory>

#include "platform/net/HttpResponse.h"

namespace platform {

class HttpClient;

// A request in flight. IsDone() advances the transfers (call it once per frame while waiting);
// dropping the operation aborts its transfer.
class HttpOperation {
  public:
    struct State;
    struct ClientState;
    HttpOperation(std::shared_ptr<State> state, std::shared_ptr<ClientState> client);
    ~HttpOperation();
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    bool IsDone();
    const HttpResponse& response() const;
    void Abort();

  private:
    std::shared_ptr<State> state_;
    std::shared_ptr<ClientState> client_;
};

}  // namespace platform
