/*
 * Puts a marker at each press while the manager is active; the marker then removes itself.
 */
#include "battle/effects/screen_tap_manager.h"

#include "engine/ui/canvas.h"

namespace game {

void ScreenTapMarker::OnStart() {
    Invoke(0.5f, [this] { DestroyNode(); });
}

void ScreenTapManager::OnCreate() {
    World::Get<Canvas>().AnyDown.Add(*this, [this](Vec2 position, bool) {
        // Tested at each press, since the subscription is made once, at creation.
        if (IsActiveInHierarchy())
            Marker.Instantiate(GetNode()).GetNode().Get<Box>().PlaceAt(Anchor::Point, position.x, position.y);
    });
}

}  // namespace game
