#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: stderr and, once a data folder is known, a file in it. Tests capture lines.
class Log {
  public:
    static constexpr size_t kMaxFileBytes = 2 * 1024 * 1024;
    static constexpr size_t kKeptFiles = 3;
    // The file's name comes with the program's identity ("zorvik.log" for the game).
    static std::string FileName();
    // The first line of every run in the file: "---- zorvik started ----" for the game.
    static std::string RunStartedLine();

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(const std::exception& e, std::string_view where = {});
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    static void Write(LogLevel level, std::string_view text);
    // Runs the action; whatever it throws is logged as an exception behind the label and
    // goes no further. Returns false when it threw.
    static bool RunGuarded(const std::function<void()>& action, std::string_view label);

    // Opens (or reopens) FileName() in the folder and appends to it, so earlier runs stay; past
    // the size it moves to "<name>.1.log" and so on, the oldest of the kept files dropped. Lines
    // before that go to stderr only.
    static void OpenFile(const std::string& folder, size_t maxFileBytes = kMaxFileBytes,
                         size_t keptFiles = kKeptFiles);
    static void CloseFile();
    // Lines below this level are not printed (they are still captured).
    static void SetPrintLevel(LogLevel level);

    using Listener = std::function<void(const LogLine&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Collects every line written while it lives; tests assert on the game's fixed texts.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
