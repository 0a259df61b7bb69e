#pragma once

#include <functional>
#include <string_view>

namespace model {

/// Reports something that was dropped or ignored. Goes to standard error unless this thread has a `LogRedirect`.
void LogWarning(std::string_view message);

/// Receives the model's log lines of the thread that made it, for as long as it lives.
class LogRedirect {
public:
    explicit LogRedirect(std::function<void(std::string_view)> sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    friend void LogWarning(std::string_view);
    std::function<void(std::string_view)> _sink;
};

}  // namespace model
