/*
 * Drives the game frame by frame and owns the nodes, services and tasks that take part. Step moves
 * the clock first, then calls the hooks in a fixed order, ends the destroyed nodes and at last
 * drops what is idle. Components are reached through handles and flags, so one that has gone or is
 * not live is passed over.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/task.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() : _root(std::make_unique<Node>("")) {
    if (current) throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    // Clean-up hooks may put new nodes under the root, so this repeats until none are left.
    do {
        _root->DestroyChildren();
        FlushDestroyed();
    } while (_root->ChildCount() > 0);
    while (!_services.empty()) {
        const std::unique_ptr<Service> last = std::move(_services.back());
        _services.pop_back();
        // The type entry goes before `last` is destroyed at the end of the pass, so a service's
        // destructor cannot look itself up. `current` is still set then, so services added earlier
        // can still be found.
        std::erase_if(_serviceByType, [&](const auto& entry) { return entry.second == last.get(); });
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

void World::ThrowNoService(const std::type_info& type) {
    throw std::logic_error(fmt::format("nobody provided the service {}", ClassName(type)));
}

Service* World::FindService(const std::type_info& type) const {
    const auto entry = _serviceByType.find(type);
    return entry == _serviceByType.end() ? nullptr : entry->second;
}

Service& World::AddService(const std::type_info& type, std::unique_ptr<Service> service) {
    // A service that is replaced stays in `_services`, so references to it hold and its hooks
    // still run.
    _serviceByType[type] = service.get();
    return *_services.emplace_back(std::move(service));
}

void World::AddToFrames(Component& component) {
    // A component that has not started goes in even if it wants no frames, because RunStarts looks
    // only in this list.
    const bool isIdle = component._isStarted && !component._wantsFrames && !component._wantsLateFrames;
    if (!isIdle && !std::exchange(component._isInFrameList, true)) _frameList.emplace_back(component);
}

void World::Step(float realSeconds) {
    ++_frameCount;
    _unscaledDeltaTime = realSeconds;
    _deltaTime = realSeconds * TimeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;

    RunServices(&Service::OnFrame);
    RunStarts();
    RunComponents(&Component::_wantsFrames, &Component::OnFrame);
    RunTasks(Wait::Phase::Frame);
    // Starts what OnFrame and the tasks have added, so that it can get its OnLateFrame in this
    // same frame.
    RunStarts();
    RunComponents(&Component::_wantsLateFrames, &Component::OnLateFrame);
    RunTasks(Wait::Phase::EndOfFrame);
    FlushDestroyed();
    RunServices(&Service::OnFrameEnd);
    DropIdle();
}

// The loops below go by index, because what they call may add to the lists.

void World::RunServices(void (Service::*hook)()) {
    for (size_t i = 0; i < _services.size(); ++i) Guarded("service", [&] { (*_services[i].*hook)(); });
}

void World::RunStarts() {
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component* component = _frameList[i].Get();
        // Set before the call, so that OnStart is not tried again if it fails. One that is not
        // live keeps the flag unset and can start later.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            Guarded("OnStart", [&] { component->OnStart(); });
        }
    }
}

void World::RunComponents(bool Component::*wanted, void (Component::*hook)()) {
    for (size_t i = 0; i < _frameList.size(); ++i) {
        Component* component = _frameList[i].Get();
        if (component && component->_isLive && component->_isStarted && component->*wanted) {
            Guarded("frame", [&] { (component->*hook)(); });
        }
    }
}

void World::RunTasks(Wait::Phase phase) {
    for (size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->StepIfDue(phase);
}

void World::DropIdle() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
    std::erase_if(_frameList, [](const Handle<Component>& component) {
        if (!component) return true;
        // The flag must match membership in the list, or AddToFrames would add a component twice
        // or not at all.
        component->_isInFrameList = component->_isLive && (component->_wantsFrames || component->_wantsLateFrames);
        return !component->_isInFrameList;
    });
}

/// Every hook runs before any handle expires, so that nodes which go together may still use each other in theirs.
void World::FlushDestroyed() {
    // A hook may destroy further nodes, or put new ones into a tree that is going.
    for (bool ranHook = true; std::exchange(ranHook, false);) {
        for (size_t i = 0; i < _doomed.size(); ++i) {
            for (Node* node : _doomed[i]->Tree(Search::IncludeInactive)) {
                for (size_t c = 0; c < node->_components.size() && node->IsDestroyed(); ++c) {
                    // An unfinished component calls for another pass, since its hook may have
                    // added to a tree already walked.
                    ranHook |= !node->_components[c]->_isFinished;
                    node->_components[c]->Finish();
                }
            }
        }
    }
    // Taking the list first leaves `_doomed` free for nodes destroyed during expiry. The nodes are
    // freed only when `gone` ends, after every tree has expired.
    const auto gone = std::exchange(_doomed, {});
    for (const auto& node : gone) node->ExpireTree();
}

}  // namespace engine
