#pragma once
// Log lines of the game and the engine. One global switch turns all output off (the shipped game does);
// tests capture lines and assert their exact text.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    /// The engine's global log switch: when off, no line reaches any output or capture.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Lines below this level are dropped.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    /// Parses "debug", "info", "warning", "error" or "off"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& level);

    /// Replaces the output (standard error by default); an empty function restores it.
    static void SetSink(std::function<void(const LogLine&)> sink);
};

/// Records every line written while it lives, and keeps them from the normal output.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    /// True when some captured line has exactly this text.
    bool Contains(std::string_view text) const;
    /// Number of captured lines with exactly this text.
    int Count(std::string_view text) const;
    /// True when some captured line contains this fragment.
    bool ContainsFragment(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines;
    LogCapture* previous = nullptr;
};

}  // namespace Engine
