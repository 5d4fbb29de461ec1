/*
 * Finds the data folder, reads and writes whole files through POSIX calls, and runs queued write
 * jobs on one background thread. The queueing and flushing calls all reach a single shared Writer,
 * which guards its queue and the key of the running job with one mutex. The Writer decides only
 * order and timing; the job itself does the writing. The data folder sits in a plain global
 * without a lock and is worked out on first use if it was not set.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string g_dataDir;

// An unset variable and an empty one give the same result, so callers pass on to their next choice
// in both cases.
std::string EnvOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

bool WriteFd(int fd, const std::string& bytes) {
    size_t off = 0;
    // write may take fewer bytes than asked. With 10 bytes and a first call that takes 4, off
    // becomes 4 and the next call offers the other 6.
    while (off < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        off += static_cast<size_t>(n);
    }
    return true;
}
// The one writer thread and its queue. Started by the first job; drained and joined on Stop.
class Writer {
  public:
    ~Writer() { Stop(); }

    void Queue(const std::string& key, Files::WriteJob job) {
        std::lock_guard lock(mutex_);
        // A key enters order_ only when it is new. Queue A, B and then A again before any has
        // started: the second A replaces the first one's job but keeps its place, so the new A
        // runs, then B.
        auto [it, added] = jobs_.try_emplace(key);
        it->second = std::move(job);
        if (added) order_.push_back(key);
        // Not joinable before the first job and again after Stop, so either way the next job
        // starts a thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_all();
    }

    // Must not be called from inside a job: running_ stays set until that job returns, so the wait
    // would not end. Jobs added by others during the wait are waited for as well.
    void Flush() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return order_.empty() && !running_; });
    }

    void Flush(const std::string& key) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return !PendingLocked(key); });
    }

    bool Pending(const std::string& key) {
        std::lock_guard lock(mutex_);
        return PendingLocked(key);
    }

    void Stop() {
        std::unique_lock lock(mutex_);
        if (!thread_.joinable()) return;
        stop_ = true;
        wake_.notify_all();
        // Run needs the mutex to take the remaining jobs and to see stop_; joining with it held
        // would deadlock.
        lock.unlock();
        thread_.join();
        lock.lock();
        thread_ = std::thread();
        stop_ = false;
    }

  private:
    // Run removes a job from jobs_ before starting it, so the running key has to be checked
    // separately.
    bool PendingLocked(const std::string& key) const { return jobs_.count(key) > 0 || running_ == key; }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Asked to stop, the thread still runs every job queued before it ends.
            wake_.wait(lock, [this] { return stop_ || !order_.empty(); });
            // The wait ends with an empty queue only when stop_ is set, so this is the thread's
            // one way out, after the last job.
            if (order_.empty()) return;
            running_ = std::move(order_.front());
            order_.pop_front();
            // With the entry gone, a job queued under the same key while this one runs counts as
            // new and runs later.
            auto node = jobs_.extract(*running_);
            // The job runs unlocked, so Queue and Pending do not wait for the disk.
            lock.unlock();
            try {
                node.mapped()();
            } catch (...) {
                // A job reports its own failures; this thread must outlive a careless one.
            }
            // Destroys the job and what it captured while still unlocked, and before waiters in
            // Flush are told it is done.
            node = {};
            lock.lock();
            running_.reset();
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::string> order_;
    std::map<std::string, Files::WriteJob> jobs_;
    std::optional<std::string> running_;
    std::thread thread_;
    bool stop_ = false;
};

Writer& TheWriter() {
    // Built on first use; its destructor at program exit calls Stop, which drains the queue.
    static Writer writer;
    return writer;
}
}  // namespace

std::string Files::ResolveDataDir(const std::string& flagValue) {
    if (!flagValue.empty()) return flagValue;
    if (auto env = EnvOr("ZORVIK_DATA_DIR"); !env.empty()) return env;
    const std::string& folder = Application::identity().dataFolder;
    if (auto xdg = EnvOr("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/" + folder;
    if (auto home = EnvOr("HOME"); !home.empty()) return home + "/.local/share/" + folder;
    // Last resort, relative to the working directory: a data folder of "game" gives "./game-data".
    return "./" + folder + "-data";
}

void Files::SetDataDir(const std::string& dir) {
    g_dataDir = dir;
}

const std::string& Files::DataDir() {
    // Empty stands for not set, so setting an empty folder makes the next call resolve it afresh.
    if (g_dataDir.empty()) g_dataDir = ResolveDataDir("");
    return g_dataDir;
}

bool Files::EnsureDir(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories returns false when the folder was already there, so the answer comes from
    // looking at the result.
    return fs::is_directory(dir, ec);
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return false;
    };
    fs::path target(path);
    if (target.has_parent_path()) EnsureDir(target.parent_path().string());
    // Beside the target, since rename cannot move a file between file systems.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open " + tmp);
    // The bytes must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!WriteFd(fd, bytes) || ::fsync(fd) != 0) {
        // close and unlink may overwrite errno, which fail turns into the message.
        int saved = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("write " + tmp);
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("rename " + tmp);
    }
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // Syncing the folder makes the rename itself durable. The new file is already in place, so a
    // failure here does not change the result.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error, size_t maxBytes) {
    auto fail = [&](const std::string& what) -> std::optional<std::string> {
        if (error) *error = what + " " + path;
        return std::nullopt;
    };
    // Non-blocking, so opening a FIFO with no writer returns at once; fstat then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file:");
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("file too large:");
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("cannot read");
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<size_t>(n) > maxBytes) {
            ::close(fd);
            return fail("file too large:");
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

std::optional<std::string> Files::SetAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        // The kernel tests for the name and renames in one step, so a file that appears in between
        // is not replaced. Names run from ".damaged" and ".damaged-2" up to ".damaged-999".
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name is worth another try; a missing source, for example, ends the search
        // at once.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    // False both when there was nothing to remove and when the removal failed.
    return fs::remove(path, ec);
}

void Files::WriteLater(const std::string& key, WriteJob job) {
    TheWriter().Queue(key, std::move(job));
}

void Files::FlushWrites() {
    TheWriter().Flush();
}

void Files::FlushWrites(const std::string& key) {
    TheWriter().Flush(key);
}

bool Files::WritePending(const std::string& key) {
    return TheWriter().Pending(key);
}

void Files::StopWriter() {
    TheWriter().Stop();
}

}  // namespace engine
