#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An event collector on 127.0.0.1 for tests: records every batch body and answers with the status
// the test sets (200 unless told otherwise).
class LoopbackCollector {
  public:
    // port 0: any free port.
    explicit LoopbackCollector(int port = 0) {
        // One request per connection, so stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        server_.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            requests_++;
            res.status = status_;
            if (status_ >= 200 && status_ < 300) accepted_.push_back(req.body);
            res.set_content("ok", "text/plain");
        });
        if (port == 0) {
            port_ = server_.bind_to_any_port("127.0.0.1");
        } else if (server_.bind_to_port("127.0.0.1", port)) {
            port_ = port;
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackCollector() { Stop(); }
    void Stop() {
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }
    void SetStatus(int status) {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::vector<std::string> AcceptedBodies() {
        std::lock_guard lock(mutex_);
        return accepted_;
    }
    // Every line of every accepted batch, in arrival order.
    std::vector<std::string> AcceptedLines() {
        std::vector<std::string> lines;
        for (const std::string& body : AcceptedBodies()) {
            size_t start = 0;
            while (start < body.size()) {
                size_t end = body.find('\n', start);
                if (end == std::string::npos) end = body.size();
                if (end > start) lines.push_back(body.substr(start, end - start));
                start = end + 1;
            }
        }
        return lines;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    int port_ = -1;
    int status_ = 200;
    int requests_ = 0;
    std::vector<std::string> accepted_;
};
