#pragma once

#include <deque>

#include "core/prelude.h"

namespace game {

/// Keeps the latest log lines for the diagnostics panels and for bug reports.
class ExceptionLogger : public Service {
public:
    static constexpr size_t QueueLimit = 1000;

    ExceptionLogger();

    /// Drops the oldest line first if there are more than `QueueLimit`.
    void AddToQueue(const RichText& line);
    /// Oldest first.
    std::vector<RichText> GetQueue() const { return {_queue.begin(), _queue.end()}; }
    void ClearQueue() { _queue.clear(); }
    /// Warnings are not kept.
    void HandleLogger(std::string_view message, std::string_view stackTrace, LogType type);

    Event<const RichText&> AddToQueueEvent;

private:
    std::deque<RichText> _queue;
    LogHook _hook;
};

}  // namespace game
