#pragma once

#include "engine/render3d/view/projection.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

/// A press of the pointer on something in the world.
struct WorldPress {
    /// A control or a panel lies over the point, and has had the press too.
    bool IsOverInterface = false;
};

/// A box, in its node's space, that can be pressed. A press goes to the nearest collider that has a listener.
class Collider : public Component {
public:
    Vec3 Size{1};
    Vec3 Center{0};
    Event<WorldPress> Pressed;

    /// How far along the ray it enters the box; nothing if it misses.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The rectangle around it as the main camera sees it; empty when out of sight.
    Rect ScreenBounds() const;

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
