#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

using Action = std::function<void()>;

void LogException(std::string_view what, const std::exception& error);

/// The error boundary: an exception is logged and ends `work` alone. Tells whether `work` ran to its end.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        LogException(what, error);
        return false;
    }
}

/// Holds a flag up until the scope ends, also when a routine is cancelled.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& _flag;
};

/// Runs an action when the scope ends, also when a routine is cancelled.
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(ScopeExit&& other) noexcept : _action(std::exchange(other._action, nullptr)) {}
    ~ScopeExit() { RunNow(); }

    /// Runs the action early; it runs once at most.
    void RunNow() {
        if (_action) Guarded("clean-up", std::exchange(_action, nullptr));
    }

private:
    Action _action;
};

}  // namespace engine
