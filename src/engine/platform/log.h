#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Writes a line to standard error and hands it to the hooks. Main thread only.
void WriteLog(LogType type, std::string_view message);

/// Errors, failed assertions and exceptions: the kinds that fail a test.
constexpr bool IsError(LogType type) {
    return type != LogType::Log && type != LogType::Warning;
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Hears every log line for as long as it lives. A line logged from inside a hook reaches no hook.
class LogHook {
public:
    using Listener = std::function<void(LogType, const std::string&)>;

    explicit LogHook(Listener listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    friend void WriteLog(LogType, std::string_view);
    Listener _listener;
};

}  // namespace engine
