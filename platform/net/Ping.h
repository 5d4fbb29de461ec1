#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/net/IPing.h"

namespace platform {

// An ICMP echo through an unprivileged datagram socket; where the system refuses those, a TCP
// connect to `probePort` (an answer, even a refusal, means the host is there). The host must be an
// IPv4 address literal: nothing is resolved and no command is run. Offline, no socket is opened.
class Ping : public IPing {
  public:
    explicit Ping(const std::string& ipv4, uint16_t probePort = 53);
    ~Ping() override;
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool isDone() override;
    int time() const override { return timeMs_; }

    enum class Method { None, Icmp, TcpProbe };
    Method method() const { return method_; }
    static bool IsIpv4Literal(const std::string& text);

    static constexpr const char* kNotAnAddress = "Ping: not an IPv4 address: ";

  private:
    bool StartIcmp(uint32_t address);
    bool StartTcp(uint32_t address, uint16_t port);
    bool PollIcmp();
    bool PollTcp();
    void Reply();

    int fd_ = -1;
    Method method_ = Method::None;
    bool done_ = false;
    int timeMs_ = -1;
    uint16_t sequence_ = 1;
    std::chrono::steady_clock::time_point sent_;
};

}  // namespace platform
