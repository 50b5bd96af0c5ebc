/*
 * Every line goes through Write, which tests the global switch first, then an active capture, then
 * the minimum level, and last picks the sink or standard error. These settings sit in one static
 * state that the setters change in place. Captures form a stack through their `previous` pointers,
 * so they must end in the reverse order of their creation.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    bool enabled = true;
    LogLevel minimum = LogLevel::Info;
    std::function<void(const LogLine&)> sink;
    LogCapture* capture = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (!state.enabled) return;
    LogLine line{level, std::string(text)};
    // A capture sees every level so tests can assert debug lines too.
    if (state.capture) {
        // With nested captures only the innermost one records the line; the outer captures, the
        // sink and standard error never get it.
        state.capture->lines.push_back(std::move(line));
        return;
    }
    // Levels compare by enum value: with a minimum of Warning (2) an Info line (1) is dropped, and
    // a minimum of Off (4) drops even Error (3).
    if (level < state.minimum) return;
    if (state.sink) {
        state.sink(line);
        return;
    }
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::IsEnabled() { return State().enabled; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
LogLevel Log::MinimumLevel() { return State().minimum; }

// Matches the exact lower-case names only; on failure `level` keeps the value it had.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
    static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (const auto& [name, value] : kNames) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

void Log::SetSink(std::function<void(const LogLine&)> sink) { State().sink = std::move(sink); }

LogCapture::LogCapture() : previous(State().capture) { State().capture = this; }
LogCapture::~LogCapture() { State().capture = previous; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace Engine
