/*
 * Builds perspective and flat views and converts between world and screen points. Both directions
 * go through `WorldToClip`, so a shake moves the picture and the taps on it together. The
 * viewport's centre and size tie clip space to the screen, whose y runs downwards.
 */
#include "engine/render3d/view/projection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float NearDistance = 0.3f;
constexpr float FarDistance = 600;
constexpr float FlatDepth = 50;

}  // namespace

Projection Projection::Perspective(Vec3 eye, Quat rotation, float fieldOfView, const Rect& viewport) {
    Projection view{.Viewport = viewport, .Eye = eye};
    view.Forward = rotation * Vec3{0, 0, 1};
    view.Up = rotation * Vec3{0, 1, 0};
    // In this right-handed world, looking along +z puts the right at -x.
    view.Right = glm::cross(view.Forward, view.Up);
    const float aspect = viewport.IsEmpty() ? 1 : viewport.Width / viewport.Height;
    // The tangent of half the angle runs off to infinity at 180 degrees.
    const float angle = glm::radians(std::clamp(fieldOfView, 1.0f, 170.0f));
    view.SteadyToClip =
        glm::perspective(angle, aspect, NearDistance, FarDistance) * glm::lookAt(eye, eye + view.Forward, view.Up);
    return view;
}

Projection Projection::Flat(float screenUnitsPerWorldUnit, const Rect& viewport) {
    // A viewport 800 wide at 100 units reaches 4 to either side.
    const Vec2 half = glm::max(viewport.Size(), 1.0f) / (2 * screenUnitsPerWorldUnit);
    return {.SteadyToClip = glm::ortho(-half.x, half.x, -half.y, half.y, -FlatDepth, FlatDepth),
            .Viewport = viewport,
            .Eye = {0, 0, FlatDepth}};
}

Mat4 Projection::WorldToClip() const {
    // Applied after the projection, the slide is multiplied by w and divided by it again, so near
    // and far things shift equally.
    return glm::translate(Mat4{1}, Vec3{Jolt, 0}) * SteadyToClip;
}

std::optional<Vec2> Projection::ToScreen(Vec3 point) const {
    const Vec4 clip = WorldToClip() * Vec4{point, 1};
    // Written as a negation so that NaN is rejected too.
    if (!(clip.w > 1e-4f)) return std::nullopt;
    return Viewport.Center() + Vec2{clip.x, -clip.y} / clip.w * Viewport.Size() / 2.0f;
}

Ray Projection::RayThrough(Vec2 screenPoint) const {
    const Vec2 clip = (screenPoint - Viewport.Center()) * Vec2{2, -2} / glm::max(Viewport.Size(), 1.0f);
    const Mat4 clipToWorld = glm::inverse(WorldToClip());
    const auto atDepth = [&](float depth) {
        const Vec4 point = clipToWorld * Vec4{clip, depth, 1};
        return Vec3{point} / point.w;
    };
    // The ray starts on the near plane, not at the eye, so distances along it count from there.
    return {atDepth(-1), glm::normalize(atDepth(0.98f) - atDepth(-1))};
}

}  // namespace engine
