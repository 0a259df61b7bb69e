/*
 * Runs a component's life cycle and the tasks it owns. `UpdateLiveness` is the one place that
 * decides whether the component is live and calls `OnEnable` or `OnDisable` when that changes.
 * Routines and delayed calls share one list and differ by their kind, so each sort can be stopped
 * without the other. `Finish` ends everything and cannot be undone.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Routine CallLater(float seconds, Action call) {
    co_await Seconds(seconds);
    call();
}

Routine CallRepeatedly(float firstSeconds, float intervalSeconds, Action call) {
    co_await Seconds(firstSeconds);
    while (true) {
        // Guarded on each round, so that a call that fails does not end the repetition. The loop
        // itself has no end and runs until its task is stopped.
        Guarded("repeating call", call);
        co_await Seconds(intervalSeconds);
    }
}

/// Takes a copy of the list, since a task's clean-up may start another.
void StopTasks(std::vector<std::shared_ptr<Task>> tasks, Task::Kind kind) {
    for (const auto& task : tasks) {
        if (task->GetKind() == kind) task->Stop();
    }
}

}  // namespace

void Component::SetActive(bool active) {
    _node->SetActive(active);
}

bool Component::IsActive() const {
    return _node->IsActive();
}

bool Component::IsActiveInHierarchy() const {
    return _node->IsActiveInHierarchy();
}

void Component::DestroyNode() {
    _node->Destroy();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    UpdateLiveness();
}

TaskHandle Component::StartRoutine(Routine routine) {
    return Start(std::make_shared<Task>(std::move(routine), Task::Kind::Routine));
}

void Component::StopAllRoutines() {
    StopTasks(_tasks, Task::Kind::Routine);
}

TaskHandle Component::Invoke(float seconds, Action call) {
    return Start(std::make_shared<Task>(CallLater(seconds, std::move(call)), Task::Kind::DelayedCall));
}

TaskHandle Component::InvokeRepeating(float firstSeconds, float intervalSeconds, Action call) {
    Routine calls = CallRepeatedly(firstSeconds, intervalSeconds, std::move(call));
    return Start(std::make_shared<Task>(std::move(calls), Task::Kind::DelayedCall));
}

void Component::CancelInvokes() {
    StopTasks(_tasks, Task::Kind::DelayedCall);
}

TaskHandle Component::Start(std::shared_ptr<Task> task) {
    // A finished component takes no new work: the caller gets an empty handle and the routine's
    // first step is not run here.
    if (_isFinished) return {};
    // Ended tasks are dropped only here, so the list may hold some until the next start.
    std::erase_if(_tasks, [](const auto& other) { return !other->IsRunning(); });
    _tasks.push_back(task);
    World::Current().Schedule(task);
    // Comes after the task is listed and scheduled, so a first step that stops all routines finds
    // itself among them.
    task->Step();
    return TaskHandle{task};
}

void Component::Create() {
    // The flag is set before the hook runs, so a second call does nothing.
    if (std::exchange(_isCreated, true)) return;
    Guarded("OnCreate", [this] { OnCreate(); });
}

void Component::UpdateLiveness() {
    const bool isLive = _isCreated && _isEnabled && !_isFinished && _node->IsActiveInHierarchy();
    // The new state is stored before a hook runs. If `OnEnable` disables its own component, the
    // nested call sees it as live and runs `OnDisable` once.
    if (isLive == std::exchange(_isLive, isLive)) return;
    if (isLive) {
        World::Current().AddToFrames(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    // Set first, so that clean-up code run by the stops below cannot start new tasks, and
    // `UpdateLiveness` finds the component no longer live.
    if (std::exchange(_isFinished, true)) return;
    StopAllRoutines();
    CancelInvokes();
    UpdateLiveness();
    // A component that was never created gets neither `OnDisable` nor `OnDestroy`.
    if (_isCreated) Guarded("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
