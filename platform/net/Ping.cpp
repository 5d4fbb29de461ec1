/*
 * Measures the round trip to one IPv4 host without blocking the caller. The constructor sends an
 * echo, or starts a TCP connect when the ICMP socket or the send fails, and isDone() then checks
 * that one descriptor on each call. An open fd_ means an answer is still awaited; Reply() stores
 * the time and closes it. A closed fd_ with done_ still false stays that way, so a caller needs
 * its own deadline.
 */
#include "platform/net/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {
namespace {
// Ones' complement sum over big-endian 16-bit words, with an odd last byte taken as a high byte.
// The echo built below adds up to 0x17F72, folds to 0x7F73 and gives 0x808C.
uint16_t Checksum(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2)
        sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (size & 1) sum += static_cast<uint32_t>(data[size - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}
}  // namespace

bool Ping::IsIpv4Literal(const std::string& text) {
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

Ping::Ping(const std::string& ipv4, uint16_t probePort) {
    if (engine::Application::offline()) return;
    in_addr address{};
    if (inet_pton(AF_INET, ipv4.c_str(), &address) != 1) {
        engine::Log::Warning(std::string(kNotAnAddress) + ipv4.substr(0, 64));
        return;
    }
    // Taken before either attempt, so a TCP probe's time includes the failed ICMP try.
    sent_ = std::chrono::steady_clock::now();
    if (StartIcmp(address.s_addr)) return;
    StartTcp(address.s_addr, probePort);
}

Ping::~Ping() {
    if (fd_ >= 0) ::close(fd_);
}

bool Ping::StartIcmp(uint32_t address) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ < 0) return false;
    uint8_t packet[16] = {};
    packet[0] = ICMP_ECHO;
    // Bytes 4 and 5, the echo id, stay zero because the kernel fills in the id for this kind of
    // socket.
    packet[6] = static_cast<uint8_t>(sequence_ >> 8);
    packet[7] = static_cast<uint8_t>(sequence_);
    std::memcpy(packet + 8, "zorvik!!", 8);
    uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    if (::sendto(fd_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) {
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    method_ = Method::Icmp;
    return true;
}

bool Ping::StartTcp(uint32_t address, uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;
    method_ = Method::TcpProbe;
    int rc = ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to);
    // A non-blocking connect normally fails with EINPROGRESS and is left to PollTcp(). errno is
    // read only when rc is not 0.
    if (rc == 0 || errno == ECONNREFUSED) Reply();
    return true;
}

void Ping::Reply() {
    done_ = true;
    auto elapsed = std::chrono::steady_clock::now() - sent_;
    // The cast cuts fractions, so 12.9 ms is stored as 12 and a reply within a millisecond as 0,
    // still distinct from -1.
    timeMs_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool Ping::PollIcmp() {
    uint8_t buffer[512];
    for (;;) {
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // An empty queue also ends here, which is the usual result while waiting; datagrams other
        // than an echo reply are dropped by the loop.
        if (n < 0) return false;
        // The kernel hands an unprivileged socket only the ICMP part, matched to this socket's id.
        if (n >= 8 && buffer[0] == ICMP_ECHOREPLY) {
            Reply();
            return true;
        }
    }
}

bool Ping::PollTcp() {
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    int error = 0;
    socklen_t size = sizeof error;
    // A socket turns writable when its connect fails as well as when it succeeds, so SO_ERROR
    // decides which it was.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    if (error == 0 || error == ECONNREFUSED) {
        Reply();
        return true;
    }
    // Unreachable or reset: no answer, ever.
    ::close(fd_);
    fd_ = -1;
    return false;
}

bool Ping::isDone() {
    if (done_ || fd_ < 0) return done_;
    return method_ == Method::Icmp ? PollIcmp() : PollTcp();
}

}  // namespace platform
