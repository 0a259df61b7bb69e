#pragma once

#include <cstdint>

#include "engine/render3d/view/projection.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its node's +z. Inside a `WorldView` it draws into that; otherwise it fills the screen.
class Camera : public Component {
public:
    /// The full-screen camera that was switched on last, or null.
    static Camera* Main();

    /// The height of the view, in degrees.
    float FieldOfView = 45;
    /// On a screen narrower than this the view grows taller, so that its sides are never cut off.
    float MinAspect = 0;
    /// One bit for each `Node::Layer` that is drawn and can be tapped.
    uint32_t CullingMask = ~0u;
    /// What shows where there is no sky. A `WorldView` ignores it.
    Color Background = Color::Bytes(15, 20, 32);

    /// Jolts the picture, not the node: 0.15 is a light blow, 0.3 a heavy one and 1 the most. It dies away by itself.
    void Shake(float stress);
    float Stress() const { return _stress; }

    /// Screen points are in interface units, from the top left. The shake is included.
    Projection GetProjection() const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const { return GetProjection().ToScreen(point); }
    Ray ScreenPointToRay(Vec2 point) const { return GetProjection().RayThrough(point); }
    bool Sees(int layer) const { return (CullingMask >> (layer & 31) & 1) != 0; }

protected:
    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    float _stress = 0;
};

}  // namespace engine
