/*
 * Keeps a queue of JSON lines in memory and mirrors it in a file. The constructor loads the file,
 * Push() appends one line, and DropFront() rewrites the file with what remains, so both keep the
 * oldest line first. A failed write is only logged, and memory stays the source for sending.
 */
#include "platform/collector/EventOutbox.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "platform/collector/JsonLinesFile.h"

namespace platform::collector {

EventOutbox::EventOutbox(std::string path) : path_(std::move(path)) {
    auto text = engine::Files::ReadAll(path_);
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    int damaged = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (!engine::JsonReader::Accept(line)) {
            ++damaged;
            continue;
        }
        lines_.push_back(line);
    }
    if (damaged > 0) {
        engine::Log::Warning(std::string(kDamagedLines) + path_ + " (" + std::to_string(damaged) + ")");
        // Takes the damaged lines off the disk too, so the next start does not report them again.
        Rewrite();
    }
}

void EventOutbox::Push(const std::string& line) {
    lines_.push_back(line);
    // The line stays queued even if the append fails, and the next Rewrite() tries to store it
    // again.
    if (!JsonLinesFile::AppendLine(path_, line)) engine::Log::Error(std::string(kWriteFailed) + path_);
}

std::vector<std::string> EventOutbox::Front(size_t count) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < count && i < lines_.size(); ++i)
        out.push_back(lines_[i]);
    return out;
}

void EventOutbox::DropFront(size_t count) {
    // Erasing past the end is undefined, so a count of 5 with 3 lines held drops just those 3.
    count = std::min(count, lines_.size());
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
    Rewrite();
}

void EventOutbox::Rewrite() {
    std::string bytes;
    for (const std::string& line : lines_)
        bytes += line + "\n";
    std::string error;
    if (!engine::Files::WriteAtomic(path_, bytes, &error))
        engine::Log::Error(std::string(kWriteFailed) + path_ + ": " + error);
}

}  // namespace platform::collector
