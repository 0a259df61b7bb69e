#include "engine/scene/task.h"

#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Frame times are floats, so a sum of them may fall just short of the round figure that was asked for.
constexpr double TimeTolerance = 1e-5;

}  // namespace

Task::Task(Routine routine, Kind kind) : _root(std::move(routine)), _kind(kind) {
    Enter(_root->_frame);
}

void Task::Enter(Routine::Frame frame) {
    frame.promise().Owner = this;
    _stack.push_back(frame);
}

void Task::WaitFor(Wait::Phase phase, float seconds, std::function<bool()> condition) {
    const World& world = World::Current();
    _isWaiting = true;
    _phase = phase;
    _dueFrame = world.FrameCount() + (phase == Wait::Phase::Frame ? 1 : 0);
    _dueTime = world.Time() + seconds - TimeTolerance;
    _condition = std::move(condition);
}

void Task::StepIfDue(Wait::Phase phase) {
    const World& world = World::Current();
    if (!_isStopped && phase == _phase && world.FrameCount() >= _dueFrame && world.Time() >= _dueTime) Step();
}

void Task::Step() {
    {
        const ScopedFlag stepping{_isStepping};
        if (!Guarded("routine", [this] { RunToNextWait(); })) _isStopped = true;
    }
    if (_isStopped || _stack.empty()) Stop();
}

void Task::RunToNextWait() {
    if (_condition && !_condition()) return;
    _isWaiting = false;
    while (!_isWaiting && !_stack.empty()) {
        const Routine::Frame frame = _stack.back();
        frame.resume();
        if (frame.done()) _stack.pop_back();
    }
    if (_stack.empty()) _root->await_resume();
}

void Task::Stop() {
    _isStopped = true;
    if (_isStepping) return;
    _condition = nullptr;
    _stack.clear();
    // Moved out first, because the routine's clean-up may well stop it again.
    const std::optional<Routine> ending = std::move(_root);
}

}  // namespace engine
