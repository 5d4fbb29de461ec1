/*
 * Decodes files on a worker thread that Start launches when none is running and that ends once the
 * queue is empty. A job goes from Queued through Decoding to Done, with its phase and result
 * guarded by mutex_ while the decoding itself runs unlocked. Whoever takes a queued job out, the
 * worker or Finish, decodes it, so no job is decoded twice.
 */
#include "engine/audio/ClipDecoder.h"

#include <algorithm>

#include "engine/audio/AudioDecoder.h"

namespace engine {

class ClipDecoder::Job {
  public:
    explicit Job(std::string file) : path(std::move(file)) {}

    enum class Phase { Queued, Decoding, Done };
    const std::string path;
    Phase phase = Phase::Queued;
    bool cancelled = false;
    Result result;
};

namespace {
ClipDecoder::Result DecodeNow(const std::string& path) {
    ClipDecoder::Result result;
    result.ok = AudioDecoder::DecodeFile(path, result.pcm, result.error);
    return result;
}
}  // namespace

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    // Joined outside the lock's scope, because the worker needs mutex_ to store its result and see
    // stopping_.
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<ClipDecoder::Job> ClipDecoder::Start(std::string path) {
    auto job = std::make_shared<Job>(std::move(path));
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
    if (!running_) {
        // The last thread saw an empty queue and is on its way out.
        if (thread_.joinable()) thread_.join();
        running_ = true;
        thread_ = std::thread([this] { Run(); });
    }
    return job;
}

void ClipDecoder::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_ && !queue_.empty()) {
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        job->phase = Job::Phase::Decoding;
        lock.unlock();
        Result result = DecodeNow(job->path);
        lock.lock();
        // Cancel has already emptied the result of a cancelled job, so the late samples are
        // dropped.
        if (!job->cancelled) job->result = std::move(result);
        job->phase = Job::Phase::Done;
        done_.notify_all();
    }
    running_ = false;
}

bool ClipDecoder::Done(const Job& job) const {
    std::lock_guard lock(mutex_);
    return job.phase == Job::Phase::Done;
}

ClipDecoder::Result ClipDecoder::Finish(Job& job) {
    std::unique_lock lock(mutex_);
    if (job.phase == Job::Phase::Queued) {
        // Not begun: taken out of the queue and decoded here, rather than waiting behind others.
        std::erase_if(queue_, [&job](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
        job.phase = Job::Phase::Decoding;
        lock.unlock();
        Result result = DecodeNow(job.path);
        lock.lock();
        job.phase = Job::Phase::Done;
        return result;
    }
    done_.wait(lock, [&job] { return job.phase == Job::Phase::Done; });
    // The result is moved out, so it can be collected only once.
    return std::move(job.result);
}

void ClipDecoder::Cancel(Job& job) {
    std::lock_guard lock(mutex_);
    job.cancelled = true;
    job.result = {};
    if (job.phase == Job::Phase::Queued) {
        std::erase_if(queue_, [&job](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
        // Marked Done without a decode, so a later Finish returns the empty result instead of
        // waiting for a job that has left the queue.
        job.phase = Job::Phase::Done;
    }
}

}  // namespace engine
