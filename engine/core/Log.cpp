/*
 * Each line is written under one lock to stderr and, while a log file is open, to that file, then
 * handed to the listeners once the lock is released. Exceptions and guarded actions that fail take
 * the same path, with the exception's text put into the line. LogCapture is itself a listener,
 * registered for as long as it lives. The loggers, listeners and print level sit in one
 * process-wide state whose mutex is not recursive, so code that holds it must not call Write.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Application.h"

namespace engine {
namespace {

// The mutex guards all the other fields. Either logger may be null: the console one is made by the
// first Write, the file one exists only between OpenFile and CloseFile.
struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    LogLevel printLevel = LogLevel::Info;
};

// Built on first use, so a line logged from another static's constructor finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Exception:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (!s.console) {
            s.console = std::make_shared<spdlog::logger>("console",
                                                         std::make_shared<spdlog::sinks::stderr_sink_mt>());
            s.console->set_pattern("[%H:%M:%S.%e] [%l] %v");
            // A new spdlog logger drops debug lines by default; printLevel alone is to decide what
            // is printed.
            s.console->set_level(spdlog::level::trace);
        }
        // The print level holds for stderr only: at Warning, an Info line still reaches the file
        // and the listeners. The "{}" keeps braces in the text from being read as a format.
        if (level >= s.printLevel) s.console->log(ToSpd(level), "{}", text);
        if (s.file) {
            // Written through at once: the lines just before a hang or a kill are the ones looked for.
            s.file->log(ToSpd(level), "{}", text);
            s.file->flush();
        }
        // The copy is called after the lock is released, so a listener may log, add or remove
        // listeners without a deadlock.
        listeners = s.listeners;
    }
    LogLine line{level, std::string(text)};
    for (auto& [id, listener] : listeners)
        listener(line);
}

void Log::Exception(const std::exception& e, std::string_view where) {
    std::string text = where.empty() ? std::string() : std::string(where) + ": ";
    text += e.what();
    Write(LogLevel::Exception, text);
}

bool Log::RunGuarded(const std::function<void()>& action, std::string_view label) {
    try {
        // An empty action counts as success.
        if (action) action();
        return true;
    } catch (const std::exception& e) {
        Exception(e, label);
    } catch (...) {
        Exception(label);
    }
    return false;
}

std::string Log::FileName() {
    return Application::identity().logFileName;
}

std::string Log::RunStartedLine() {
    std::string stem = FileName();
    // "zorvik.log" gives "zorvik". A dot in first place, as in ".log", does not count as an
    // extension, since cutting there would leave no name.
    if (auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) stem.resize(dot);
    return "---- " + stem + " started ----";
}

void Log::OpenFile(const std::string& folder, size_t maxFileBytes, size_t keptFiles) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    try {
        if (s.file) s.file->flush();
        s.file.reset();
        // Appends: the runs before this one stay, the oldest dropped once the files are full.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder + "/" + FileName(),
                                                                           maxFileBytes, keptFiles, false);
        s.file = std::make_shared<spdlog::logger>("file", sink);
        s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        s.file->set_level(spdlog::level::trace);
        // Goes straight to the logger, because Write would lock the mutex already held here;
        // listeners therefore do not see this line.
        s.file->info("{}", RunStartedLine());
        s.file->flush();
    } catch (const std::exception& e) {
        s.file.reset();
        if (s.console) s.console->warn("log file could not be opened: {}", e.what());
    }
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) s.file->flush();
    s.file.reset();
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().printLevel = level;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

LogCapture::LogCapture() {
    id_ = Log::AddListener([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    // The listener holds a pointer to this object, so it has to be unregistered before lines_ is
    // gone.
    Log::RemoveListener(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
