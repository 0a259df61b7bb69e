#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine, with the routines that it is awaiting and what the innermost of them waits for.
class Task {
public:
    enum class Kind { Routine, DelayedCall };

    Task(Routine routine, Kind kind);

    Kind GetKind() const { return _kind; }
    bool IsRunning() const { return !_isStopped; }

    /// Runs to the next wait, inside an error boundary.
    void Step();
    void StepIfDue(Wait::Phase phase);
    void Stop();

    void Enter(Routine::Frame frame);
    void WaitFor(Wait::Phase phase, float seconds, std::function<bool()> condition);

private:
    void RunToNextWait();

    std::optional<Routine> _root;
    std::vector<Routine::Frame> _stack;
    Kind _kind;
    bool _isStepping = false;
    bool _isWaiting = false;
    bool _isStopped = false;

    Wait::Phase _phase = Wait::Phase::Frame;
    int64_t _dueFrame = 0;
    double _dueTime = 0;
    std::function<bool()> _condition;
};

}  // namespace engine
