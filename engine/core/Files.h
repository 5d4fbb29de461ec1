#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The persistent data folder and safe file writes.
class Files {
  public:
    // --data-dir, else $ZORVIK_DATA_DIR, else $XDG_DATA_HOME/<data folder>, else
    // ~/.local/share/<data folder> (the data folder of the program's identity).
    static std::string ResolveDataDir(const std::string& flagValue);
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();
    static bool EnsureDir(const std::string& dir);

    // Temp file, fsync, rename, fsync of the folder: a crash leaves the old or the new file.
    static bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // Regular files only, up to maxBytes: a FIFO, a device or an endless file is refused at once
    // instead of hanging or filling memory.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr,
                                              size_t maxBytes = kMaxReadBytes);
    static constexpr size_t kMaxReadBytes = 32u << 20;
    static bool Exists(const std::string& path);
    // Renames the file to path + ".damaged" (then ".damaged-2", ...), never replacing an earlier
    // one; returns the new path, or nothing when it could not be moved.
    static std::optional<std::string> SetAside(const std::string& path);
    static bool Remove(const std::string& path);

    // Work for the one writer thread, so durable writes (fsync) stay off the frame. Jobs run one at
    // a time in the order queued; a job queued under a key whose earlier job has not started yet
    // takes that job's place (the newest bytes win). A job reports its own outcome; it must touch
    // nothing of the main thread's.
    using WriteJob = std::function<void()>;
    static void WriteLater(const std::string& key, WriteJob job);
    // Waits until every job queued so far has run.
    static void FlushWrites();
    // Waits until the job queued under `key`, if any, has run.
    static void FlushWrites(const std::string& key);
    static bool WritePending(const std::string& key);
    // Runs what is queued and ends the writer thread; the next job starts it again.
    static void StopWriter();
};

}  // namespace engine
