#pragma once

#include <deque>

#include "core/prelude.h"

namespace game {

/// The part of `ObjectPool` that does not depend on the kind of view. Held views are its hidden children.
class ObjectPoolBase : public Component {
public:
    static constexpr int NoLimit = -1;

    /// How many views it holds.
    int Count() const { return static_cast<int>(_objects.size()); }

    /// `Template="LayoutKey"`, or a `<Template id="Template">` inside the pool's element.
    Prefab<> Template;
    WIRED(Template)

    /// Made ahead one at a time, so that loading the scene does not wait for them.
    const int InitialCount;
    /// A view that comes back to a pool holding this many is destroyed.
    const int MaxCount;

protected:
    ObjectPoolBase(int initialCount, int maxCount) : InitialCount(initialCount), MaxCount(maxCount) {}

    void OnStart() override;
    Node& Pull(Node& targetParent, bool setLocalScale, bool setLocalRotation);
    void Hold(Node& view);

private:
    Node& CreateObject();
    Routine MakeInitialObjects();

    std::deque<Handle<Node>> _objects;
    int _createdCount = 0;
};

/// Lends views whose root has a `T`. A subclass gives the sizes, and overrides `Reset` if its views need a clean-up:
/// `struct RowPool : ObjectPool<Row> { RowPool() : ObjectPool(50, 100) {} };`
template <class T>
class ObjectPool : public ObjectPoolBase {
public:
    /// An active view, as the last child of `targetParent`. An empty pool makes a new one.
    virtual T& PullFromPool(Node& targetParent, bool setLocalScale = true, bool setLocalRotation = true) {
        return Pull(targetParent, setLocalScale, setLocalRotation).template Get<T>();
    }

    void AddToPool(T& view) {
        Reset(view);
        Hold(view.GetNode());
    }

    /// Empties a container: its children that are views come back, hidden ones too, and the others are destroyed.
    void Reclaim(Node& container) {
        for (Node* child : std::vector(container.Children())) {
            if (T* view = child->Find<T>()) AddToPool(*view);
        }
        container.DestroyChildren();
    }

protected:
    explicit ObjectPool(int initialCount, int maxCount = NoLimit) : ObjectPoolBase(initialCount, maxCount) {}

    /// Removes what its last user left on a view.
    virtual void Reset(T&) {}
};

}  // namespace game
