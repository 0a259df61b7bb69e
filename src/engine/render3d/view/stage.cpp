/*
 * Picks out what a view draws and what a press hits from the lists that components join and leave
 * as they are switched on and off. Drawing is limited to one view at a time, whereas presses reach
 * only colliders outside every `WorldView`.
 */
#include "engine/render3d/view/stage.h"

#include "engine/render3d/interface/world_view.h"
#include "engine/render3d/view/camera.h"
#include "engine/render3d/view/collider.h"
#include "engine/render3d/view/drawable.h"

namespace engine {

void Stage::Collect(const Node* view, uint32_t layerMask, WorldFrame& frame) const {
    for (Drawable* drawable : Drawables) {
        const Node& node = drawable->GetNode();
        // The `& 31` keeps the shift within the mask's 32 bits, so layer 32 shares bit 0.
        if ((layerMask >> (node.Layer & 31) & 1) == 0 || drawable->Tint.A <= 0) continue;
        const WorldView* holder = node.FindInParents<WorldView>();
        // Comparing with the nearest holder leaves out what belongs to a view nested in this one.
        if ((holder ? &holder->GetNode() : nullptr) == view) Guarded("drawing", [&] { drawable->Submit(frame); });
    }
}

Collider* Stage::Pick(Vec2 screenPoint) const {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    Collider* nearest = nullptr;
    float nearestDistance = 0;
    for (Collider* collider : Colliders) {
        const Node& node = collider->GetNode();
        // Colliders without a listener are passed over, so they do not block those behind them.
        if (collider->Pressed.IsEmpty() || !camera->Sees(node.Layer) || node.FindInParents<WorldView>()) continue;
        const std::optional<float> distance = collider->Raycast(ray);
        // On a tie the collider that was switched on first wins.
        if (!distance || (nearest && *distance >= nearestDistance)) continue;
        nearest = collider;
        nearestDistance = *distance;
    }
    return nearest;
}

void Stage::Press(Vec2 screenPoint, bool isOverInterface) const {
    if (const Collider* collider = Pick(screenPoint)) collider->Pressed({isOverInterface});
}

}  // namespace engine
