#pragma once

#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Attributes;
class Node;

/// Behaviour attached to a node.
///
/// When a layout is built: `Configure` on every component, then wiring, then `OnCreate` (children before their parent,
/// whether active or not), then `OnEnable` on those that are active. `OnStart` runs once, before the first `OnFrame`.
/// At the end of the frame in which its node is destroyed: `OnDisable` if it was active, then `OnDestroy`.
/// Every hook but `Configure` runs inside an error boundary.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    /// Shows or hides the whole node.
    void SetActive(bool active);
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    /// Destroys the whole node at the end of the frame.
    void DestroyNode();

    /// Switches this component alone. Its routines and delayed calls go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _isEnabled; }
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Runs the first step now. The routine is cancelled when the node is next deactivated, or destroyed.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls count scaled game time, go on while the node is inactive, and end when it is destroyed.
    TaskHandle Invoke(float seconds, Action call);
    TaskHandle InvokeRepeating(float firstSeconds, float intervalSeconds, Action call);
    void CancelInvokes();

protected:
    /// Reads the attributes of the node's element. Not called on a component that code adds.
    virtual void Configure(const Attributes&) {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// A child of the node was added, removed, moved, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class World;
    friend class LayoutBuilder;

    // A component that overrides neither is visited once and then costs nothing.
    virtual void OnFrame() { _wantsFrames = false; }
    /// After every `OnFrame` and routine: for what follows something else.
    virtual void OnLateFrame() { _wantsLateFrames = false; }

    void Create();
    void UpdateLiveness();
    void Finish();
    TaskHandle Start(std::shared_ptr<Task> task);

    Node* _node = nullptr;
    std::vector<std::shared_ptr<Task>> _tasks;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isLive = false;
    bool _isFinished = false;
    bool _isInFrameList = false;
    bool _wantsFrames = true;
    bool _wantsLateFrames = true;
};

}  // namespace engine

/// Names the fields that are wired to the layout when it is built; a field that cannot be wired fails the load. A
/// handle field of the class that is left out is told as a fault and stays unset, unless it is declared
/// `Handle<T> Field{SetInCode}`.
/// - `Handle<T>`: the nearest node at or below this one whose id is the field's name and that has a `T`.
///   An attribute `Field="#Id"` or `Field="#Ancestor/Id"` names another node, anywhere in what is being built.
/// - `OptionalHandle<T>`: the same, but may be absent, and is not sought inside other `component` nodes.
/// - `std::vector<Handle<T>>`: the outermost `T`s (for `Node`, the children) under the node of that id; or, with
///   `Field="#A #B"`, those nodes.
/// - `Prefab<T>`: the layout whose key the attribute of that name gives, or the `<Template>` of that id.
/// Use it in the public section. The types need only be complete where the class is registered. A base class's fields
/// are wired too, provided that the base is registered.
#define WIRED(...)                             \
    template <class Wirer>                     \
    void WireFields(Wirer& wirer) {            \
        wirer.Wire(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Names the fields that take their value from the attribute of the same name, when the element has it.
#define CONFIGURED(...)                        \
    template <class Wirer>                     \
    void ConfigureFields(Wirer& wirer) {       \
        wirer.Read(#__VA_ARGS__, __VA_ARGS__); \
    }
