/*
 * Appends one line and its newline to a file, creating the file and its folder when needed, and
 * returns false if opening or writing fails.
 */
#include "platform/collector/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Files.h"

namespace platform::collector {

bool JsonLinesFile::AppendLine(const std::string& path, const std::string& line) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) engine::Files::EnsureDir(target.parent_path().string());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::string bytes = line + "\n";
    size_t off = 0;
    bool ok = true;
    while (off < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
        // EINTR means that nothing was written, so the same bytes are tried again; a short write
        // moves off forward and the loop sends the rest.
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        off += static_cast<size_t>(n);
    }
    ::close(fd);
    return ok;
}

}  // namespace platform::collector
