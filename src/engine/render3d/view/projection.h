#pragma once

#include <optional>

#include "engine/scene/math.h"

namespace engine {

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};
};

/// A way of looking at the world from one place, onto a rectangle of the screen. The world is right-handed with y up.
struct Projection {
    /// Looks along the rotation's +z; `fieldOfView` is the height in degrees.
    static Projection Perspective(Vec3 eye, Quat rotation, float fieldOfView, const Rect& viewport);
    /// Looks along -z with the origin in the middle of the viewport.
    static Projection Flat(float screenUnitsPerWorldUnit, const Rect& viewport);

    Mat4 WorldToClip() const;
    /// Nothing for a point behind the eye.
    std::optional<Vec2> ToScreen(Vec3 point) const;
    Ray RayThrough(Vec2 screenPoint) const;

    Mat4 SteadyToClip{1};
    /// How far a shake has slid the picture, in clip space.
    Vec2 Jolt{0};
    Rect Viewport;
    Vec3 Eye{0};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, -1};
};

}  // namespace engine
