/*
 * Keeps hidden views in a queue: `Pull` lends from the front and `Hold` takes back at the end. A
 * routine fills the queue slowly after the start.
 */
#include "ui/pools/object_pool.h"

namespace game {

void ObjectPoolBase::OnStart() {
    StartRoutine(MakeInitialObjects());
}

Routine ObjectPoolBase::MakeInitialObjects() {
    constexpr float pause = 0.05f;
    co_await Seconds(pause);
    // Views that `Pull` had to make count too, so early demand shortens the filling. An
    // `InitialCount` of 200 takes at least ten seconds.
    while (_createdCount < InitialCount) {
        Hold(CreateObject());
        co_await Seconds(pause);
    }
}

Node& ObjectPoolBase::CreateObject() {
    ++_createdCount;
    return Template.Instantiate(GetNode());
}

Node& ObjectPoolBase::Pull(Node& targetParent, bool setLocalScale, bool setLocalRotation) {
    while (!_objects.empty() && (!_objects.front() || _objects.front()->IsDestroyed())) _objects.pop_front();
    if (_objects.empty()) Hold(CreateObject());
    Node& view = *_objects.front();
    _objects.pop_front();
    view.SetParent(targetParent);
    if (setLocalScale) view.LocalScale = Vec3{1};
    if (setLocalRotation) view.LocalRotation = Quat{1, 0, 0, 0};
    view.SetActive(true);
    return view;
}

void ObjectPoolBase::Hold(Node& view) {
    // A view that came back twice would be lent to two users.
    const bool isHeld = view.Parent() == &GetNode() && !view.IsActive();
    // A new view is already a child of the pool, so it must arrive active to be accepted.
    if (isHeld || view.IsDestroyed()) return;
    // Only held views count towards the limit, not those on loan.
    if (MaxCount != NoLimit && Count() >= MaxCount) return view.Destroy();
    _objects.emplace_back(view);
    view.SetActive(false);
    view.SetParent(GetNode());
}

}  // namespace game
