#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace platform::collector {

// Event lines not yet taken by the collector, kept in a file of the data folder so that a closed
// game or a collector that is down loses nothing. One JSON text per line.
class EventOutbox {
  public:
    // Reads what an earlier run left in the file; damaged lines are logged and skipped.
    explicit EventOutbox(std::string path);

    void Push(const std::string& line);
    std::vector<std::string> Front(size_t count) const;
    // Forgets the oldest lines once the collector has them.
    void DropFront(size_t count);
    size_t Size() const { return lines_.size(); }
    bool Empty() const { return lines_.empty(); }
    const std::string& Path() const { return path_; }

    static constexpr const char* kDamagedLines = "Event outbox: skipped damaged lines in ";
    static constexpr const char* kWriteFailed = "Event outbox: cannot write ";

  private:
    void Rewrite();

    std::string path_;
    std::deque<std::string> lines_;
};

}  // namespace platform::collector
