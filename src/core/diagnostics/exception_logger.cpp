/*
 * Gathers formatted lines from the log hook and from two window events into one queue, and raises
 * an event for each line so that listeners need not poll. All of them pass through `AddToQueue`.
 */
#include "core/diagnostics/exception_logger.h"

#include "engine/platform/window.h"

namespace game {

ExceptionLogger::ExceptionLogger()
    : _hook([this](LogType type, const std::string& message) { HandleLogger(message, "", type); }) {
    auto& window = World::Get<Window>();
    window.FocusChanged.Add(*this, [this](bool) { AddToQueue(Rich("<color=lime>---Focus Changed---</color>")); });
    window.LowMemory.Add(*this, [this] { AddToQueue(Rich("<color=magenta>---Low Memory!---</color>")); });
}

void ExceptionLogger::AddToQueue(const RichText& line) {
    if (_queue.size() > QueueLimit) _queue.pop_front();
    // Stored before the event is raised, so a listener that calls `GetQueue` finds the new line
    // last.
    _queue.push_back(line);
    AddToQueueEvent(line);
}

void ExceptionLogger::HandleLogger(std::string_view message, std::string_view stackTrace, LogType type) {
    // Indexed by the value of `LogType`, so the order here must match that enum.
    static constexpr std::array names{"Error", "Assert", "Warning", "Log", "Exception"};
    if (type == LogType::Warning) return;
    const bool isFailure = type == LogType::Error || type == LogType::Exception;
    AddToQueue(
        Rich("<color=blue>[{}]:</color> {}", names.at(static_cast<size_t>(type)),
             isFailure ? Rich("<color=red>{} Stack Trace: {}</color>", message, stackTrace) : Rich("{}", message)));
}

}  // namespace game
