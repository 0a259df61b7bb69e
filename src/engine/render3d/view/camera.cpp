/*
 * Keeps each live camera in the stage's list and builds a `Projection` from its node whenever one
 * is asked for. `Shake` raises the stress and `OnFrame` drains it. The stress enters the
 * projection as a jolt, so shaking leaves the node alone.
 */
#include "engine/render3d/view/camera.h"

#include "engine/content/element.h"
#include "engine/render3d/interface/world_view.h"
#include "engine/render3d/view/stage.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float StressLostPerSecond = 0.9f;
/// At full stress, in clip space.
constexpr Vec2 ShakeReach{0.045f, 0.08f};

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = World::Get<Stage>().Cameras;
    const auto main = std::find_if(cameras.rbegin(), cameras.rend(),
                                   [](const Camera* camera) { return !camera->GetNode().FindInParents<WorldView>(); });
    return main == cameras.rend() ? nullptr : *main;
}

void Camera::Configure(const Attributes& attributes) {
    FieldOfView = attributes.Float("fov", FieldOfView);
    MinAspect = attributes.Float("minAspect");
    Background = attributes.GetColor("background", Background);
    // The target is taken in the parent's space, so the node's local position has to be set before
    // this runs.
    if (attributes.Has("lookAt")) {
        GetNode().LocalRotation = LookRotation(attributes.GetVec3("lookAt") - GetNode().LocalPosition);
    }
}

void Camera::OnEnable() {
    World::Get<Stage>().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(World::Get<Stage>().Cameras, this);
    // Otherwise a camera switched back on would resume its old shake.
    _stress = 0;
}

void Camera::OnFrame() {
    _stress = std::max(_stress - StressLostPerSecond * DeltaTime(), 0.0f);
}

void Camera::Shake(float stress) {
    // A weaker blow does not cut a stronger one short: 0.15 during 0.3 leaves 0.3.
    _stress = std::clamp(stress, _stress, 1.0f);
}

Projection Camera::GetProjection() const {
    const WorldView* view = GetNode().FindInParents<WorldView>();
    const Vec2 screen = World::Get<Canvas>().Size();
    const Rect viewport = view ? view->ScreenRect() : Rect{0, 0, screen.x, screen.y};

    // Half the width seen is the tangent times the aspect, so the tangent is scaled and not the
    // angle. With `MinAspect` 0.5, a 400 by 1000 viewport gives 1.25, and 45 degrees become about
    // 54.7.
    const float widening = viewport.IsEmpty() ? 1 : std::max(MinAspect * viewport.Height / viewport.Width, 1.0f);
    const float fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(FieldOfView) / 2) * widening));

    const double time = World::Current().Time();
    Projection projection = Projection::Perspective(GetNode().Position(), GetNode().Rotation(), fieldOfView, viewport);
    projection.Jolt = Vec2{std::sin(time * 61), std::sin(time * 47 + 1)} * ShakeReach * _stress;
    return projection;
}

}  // namespace engine
