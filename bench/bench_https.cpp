// Longest single poll of the HTTP client while HTTPS transfers start one after another against a
// loopback listener that accepts and hangs up: each transfer gets as far as loading the CA store
// for its handshake. Without a cached store every transfer stalls its frame for tens of ms.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "platform/net/HttpClient.h"

namespace {
class HangUpListener {
  public:
    HangUpListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                int c = ::accept(fd_, nullptr, nullptr);
                if (c >= 0) ::close(c);
            }
        });
    }
    ~HangUpListener() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_HttpsPollStall(benchmark::State& state) {
    engine::Application::SetOffline(false);
    HangUpListener listener;
    platform::HttpClient& client = platform::HttpClient::Shared();
    const std::string url = "https://127.0.0.1:" + std::to_string(listener.port()) + "/";
    // The first transfer loads the store once; what matters is every later one.
    double firstMs = 0;
    double worstMs = 0;
    bool first = true;
    for (auto _ : state) {
        platform::HttpRequest request;
        request.url = url;
        request.timeoutSeconds = 2;
        auto op = client.Get(request);
        while (!op->IsDone()) {
            auto start = std::chrono::steady_clock::now();
            client.Poll();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            (first ? firstMs : worstMs) = std::max(first ? firstMs : worstMs, ms);
        }
        first = false;
    }
    state.counters["first_transfer_worst_poll_ms"] = firstMs;
    state.counters["later_transfers_worst_poll_ms"] = worstMs;
}
BENCHMARK(BM_HttpsPollStall)->Iterations(20)->Unit(benchmark::kMillisecond);
}  // namespace
