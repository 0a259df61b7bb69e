#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Task;

/// Work spread over frames. Hand it to `Component::StartRoutine`, or `co_await` it from another routine; either runs
/// its first step at once. Take arguments by value, clean up by RAII, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Task* Owner = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Task;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Phase { Frame, EndOfFrame };

    Wait(Phase phase, float seconds, std::function<bool()> condition);

    bool await_ready() const { return _condition && _condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    Phase _phase;
    float _seconds;
    std::function<bool()> _condition;
};

Wait NextFrame();
/// After this frame's components and routines have run.
Wait EndOfFrame();
/// Scaled game time, and at least one frame.
Wait Seconds(float seconds);

/// Goes on at once if the condition holds, and otherwise tests it once a frame.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys a lambda's captures twice when the lambda is made inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: a routine's locals stay alive");
    return {Wait::Phase::Frame, 0, std::move(condition)};
}

/// Refers to a started routine or a delayed call; harmless once that has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// Cancels it and runs its clean-up. A routine that stops itself ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> _task;
};

}  // namespace engine
