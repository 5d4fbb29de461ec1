#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/PcmData.h"

namespace engine {

// Decodes sound files on one background thread, in the order they were asked for, so the frame
// loop only ever waits for a decode it needs at once. The thread runs while there is work and
// ends when the queue is empty. Only decoding happens there: the samples reach the backend on
// the caller's thread.
class ClipDecoder {
  public:
    struct Result {
        bool ok = false;
        PcmData pcm;
        std::string error;
    };
    class Job;

    ClipDecoder() = default;
    // Waits for the decode in hand; queued jobs are dropped.
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    std::shared_ptr<Job> Start(std::string path);
    // The decode has ended, either way.
    bool Done(const Job& job) const;
    // The job's result: decoded here when the thread has not come to it yet, else waited for.
    Result Finish(Job& job);
    // Drops the job; a decode in hand runs to its end and is thrown away.
    void Cancel(Job& job);

  private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::thread thread_;
    bool running_ = false;
    bool stopping_ = false;
};

}  // namespace engine
