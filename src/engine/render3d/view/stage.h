#pragma once

#include <vector>

#include "engine/render3d/view/projection.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class Collider;
class Drawable;
struct WorldFrame;

/// The cameras, drawables and colliders that are switched on, in the order in which they were.
class Stage : public Service {
public:
    std::vector<Camera*> Cameras;
    std::vector<Drawable*> Drawables;
    std::vector<Collider*> Colliders;

    /// Submits what the mask lets through, of what lies in the view; a null view means outside every view.
    void Collect(const Node* view, uint32_t layerMask, WorldFrame& frame) const;

    /// The nearest collider with a listener that the main camera sees at the point, or null.
    Collider* Pick(Vec2 screenPoint) const;
    void Press(Vec2 screenPoint, bool isOverInterface) const;
};

}  // namespace engine
