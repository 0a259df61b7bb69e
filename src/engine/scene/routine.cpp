/*
 * Connects coroutines to the Task that owns them: awaiting a Routine enters its frame in the
 * caller's task, and awaiting a Wait tells that task when to resume.
 */
#include "engine/scene/routine.h"

#include "engine/scene/task.h"

namespace engine {

Routine::~Routine() {
    // A moved-from routine has a null frame.
    if (_frame) _frame.destroy();
}

void Routine::await_suspend(Frame caller) const {
    caller.promise().Owner->Enter(_frame);
}

void Routine::await_resume() const {
    // An exception in the awaited routine continues in its caller.
    if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
}

Wait::Wait(Phase phase, float seconds, std::function<bool()> condition)
    : _phase(phase), _seconds(seconds), _condition(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().Owner->WaitFor(_phase, _seconds, std::move(_condition));
}

Wait NextFrame() {
    return Seconds(0);
}

Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame, 0, nullptr};
}

Wait Seconds(float seconds) {
    return {Wait::Phase::Frame, seconds, nullptr};
}

bool TaskHandle::IsRunning() const {
    // The lock keeps the task alive during the call.
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto task = _task.lock()) task->Stop();
}

}  // namespace engine
