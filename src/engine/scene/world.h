#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Something that there is one of in a world, and that outlives the scenes: settings, input, sound, HTTP.
class Service : public Object {
public:
    /// Before the components run.
    virtual void OnFrame() {}
    /// After destroyed nodes have gone and scenes have changed.
    virtual void OnFrameEnd() {}
};

/// The scene tree, the clock and the services. One exists at a time, on the main thread.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// The current world's service, made on first use if it can be made without arguments.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            ThrowNoService(typeid(T));
        }
    }

    template <class T>
    static T* Find() {
        return static_cast<T*>(Current().FindService(typeid(T)));
    }

    /// Sets the service that `Get<T>` gives from now on. Services end in reverse order, after every node.
    template <class T>
    static T& Provide(std::unique_ptr<T> service) {
        return static_cast<T&>(Current().AddService(typeid(T), std::move(service)));
    }

    /// The parent of the loaded scenes and of the nodes that outlive them.
    Node& Root() const { return *_root; }

    /// Runs one frame: services, `OnStart`, `OnFrame`, routines and delayed calls, `OnLateFrame`, routines that wait
    /// for the frame's end, then destruction and scene changes.
    void Step(float realSeconds);

    /// Scaled game time.
    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }
    double UnscaledTime() const { return _unscaledTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    int64_t FrameCount() const { return _frameCount; }
    float TimeScale = 1;
    int TargetFrameRate = 60;

    /// Rises whenever a node is added, removed, moved, shown or hidden.
    uint64_t TreeVersion() const { return _treeVersion; }

    /// Ends the destroyed nodes now. Only for callers that no component is above on the stack.
    void FlushDestroyed();

private:
    friend class Component;
    friend class Node;

    [[noreturn]] static void ThrowNoService(const std::type_info& type);
    Service* FindService(const std::type_info& type) const;
    Service& AddService(const std::type_info& type, std::unique_ptr<Service> service);

    void Schedule(std::shared_ptr<Task> task) { _tasks.push_back(std::move(task)); }
    void AddToFrames(Component& component);
    void Doom(std::unique_ptr<Node> node) { _doomed.push_back(std::move(node)); }
    void NoteTreeChange() { ++_treeVersion; }

    void RunServices(void (Service::*hook)());
    void RunStarts();
    void RunComponents(bool Component::*wanted, void (Component::*hook)());
    void RunTasks(Wait::Phase phase);
    void DropIdle();

    std::unique_ptr<Node> _root;
    std::vector<std::unique_ptr<Service>> _services;
    std::unordered_map<std::type_index, Service*> _serviceByType;
    std::vector<Handle<Component>> _frameList;
    std::vector<std::shared_ptr<Task>> _tasks;
    std::vector<std::unique_ptr<Node>> _doomed;
    double _time = 0;
    double _unscaledTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    int64_t _frameCount = 0;
    uint64_t _treeVersion = 0;
};

/// This frame's length in scaled game time.
inline float DeltaTime() {
    return World::Current().DeltaTime();
}

/// The first `T` anywhere in the world, or null.
template <class T>
T* FindInWorld(Search search = Search::ActiveOnly) {
    return World::Current().Root().FindInChildren<T>(search);
}

}  // namespace engine
