#pragma once

namespace platform {

// One echo to one host: polled until a reply is there; destroyed after use.
class IPing {
  public:
    virtual ~IPing() = default;
    // True once a reply has come; stays false when none comes.
    virtual bool isDone() = 0;
    // Round-trip time in milliseconds, -1 until a reply has come.
    virtual int time() const = 0;
};

}  // namespace platform
