#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/handle.h"

namespace engine {

/// Listeners that end with their owners. A listener may add, remove or replace listeners, itself included, while it
/// runs: one that is added waits for the next call, and one that is removed is not called.
template <class... Args>
class Event {
public:
    void Add(const Object& owner, std::function<void(Args...)> call) {
        std::erase_if(_listeners, [](const auto& listener) { return !*listener->IsOwnerAlive; });
        _listeners.push_back(std::make_shared<Listener>(Listener{&owner, owner.Lifetime(), std::move(call)}));
    }

    void Remove(const Object& owner) {
        for (const auto& listener : _listeners) listener->IsRemoved |= listener->Owner == &owner;
        std::erase_if(_listeners, [](const auto& listener) { return listener->IsRemoved; });
    }

    void Clear() {
        for (const auto& listener : _listeners) listener->IsRemoved = true;
        _listeners.clear();
    }

    bool IsEmpty() const { return _listeners.empty(); }

    /// Calls each listener inside its own error boundary.
    void operator()(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (!listener->IsRemoved && *listener->IsOwnerAlive) Guarded("listener", [&] { listener->Call(args...); });
        }
    }

private:
    struct Listener {
        const Object* Owner;
        std::shared_ptr<const bool> IsOwnerAlive;
        std::function<void(Args...)> Call;
        bool IsRemoved = false;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
