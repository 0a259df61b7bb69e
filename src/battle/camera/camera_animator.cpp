/*
 * Moves the battle camera in two ways: a sway that follows the device's tilt, and a zoom that
 * turns towards units and comes back. Both write the rotation of the same node, so a zoom switches
 * the sway off, and only a finished return hands the node back to it.
 */
#include "battle/camera/camera_animator.h"

#include "core/state/prefs.h"
#include "engine/platform/device.h"
#include "engine/render3d/view/camera.h"

namespace game {
namespace {

constexpr float DegreesPerGravity = 10;
/// A zoom ends this many degrees from its field of view.
constexpr float CloseEnough = 0.2f;

/// As pitch and yaw.
Vec2 DeviceTilt() {
    return {CameraAccelerometer::XInput(), CameraAccelerometer::YInput()};
}

// The share is capped at 1 so that a long frame lands on the target and does not overshoot. With a
// rate of 15 and a frame of 0.02 s it covers 0.3 of the remaining turn.
Quat TurnTowards(Quat from, Quat to, float rate) {
    return glm::slerp(from, to, std::min(rate * DeltaTime(), 1.0f));
}

}  // namespace

float CameraAccelerometer::XInput() {
    return World::Get<Accelerometer>().Acceleration.y * DegreesPerGravity;
}

float CameraAccelerometer::YInput() {
    return World::Get<Accelerometer>().Acceleration.x * DegreesPerGravity;
}

void CameraAccelerometer::OnCreate() {
    _isWanted = Prefs::CameraAccelerometer.Get();
    SetOffset();
    FollowSetting();
}

// Rest rotation and neutral tilt are taken together, since the sway is the difference in tilt
// applied to that rest.
void CameraAccelerometer::SetOffset() {
    _restRotation = GetNode().LocalRotation;
    _neutralTilt = DeviceTilt();
    _smoothedTilt = Vec2{0};
}

void CameraAccelerometer::OnFrame() {
    if (!Animate) return;
    _smoothedTilt = Lerp(_smoothedTilt, DeviceTilt() - _neutralTilt, 10 * DeltaTime());
    // Built from the rest rotation and not the present one, so the sway cannot add up over frames.
    // Yaw goes on the left and turns about the parent's axis; pitch goes on the right and turns
    // about the camera's own.
    const Quat target = FromEuler({0, _smoothedTilt.y, 0}) * _restRotation * FromEuler({_smoothedTilt.x, 0, 0});
    GetNode().LocalRotation = TurnTowards(GetNode().LocalRotation, target, 15);
}

void CameraZoomBase::OnCreate() {
    _camera = GetNode().Get<Camera>();
    _accelerometer = GetNode().Get<CameraAccelerometer>();
    _baseRotation = GetNode().Rotation();
    _baseFov = _camera->FieldOfView;
}

void CameraZoomBase::ZoomInOn(const std::vector<Vec3>& positions, float min, float max) {
    if (positions.empty()) return;
    // The spread always reaches the middle of the field.
    Vec3 sum{0}, leftmost{0}, rightmost{0};
    for (const Vec3& position : positions) {
        sum += position;
        if (position.x < leftmost.x) leftmost = position;
        if (position.x > rightmost.x) rightmost = position;
    }
    const Vec3 toCenter = sum / static_cast<float>(positions.size()) - GetNode().Position();

    // A single unit has no spread to fit, so it gets the narrowest view.
    float fieldOfView = min;
    if (positions.size() > 1) {
        const Rect screen = _camera->GetProjection().Viewport;
        const float wholeAspectRatio = std::floor(screen.Width / std::max(screen.Height, 1.0f));
        const float spread = glm::distance(leftmost, rightmost) * 3;
        // For units at x = -2 and 2, 10 away in the middle, on a 1920 by 1080 view, the spread is
        // 12 and the ratio 1, so atan2(7.2, 10) gives about 36 degrees.
        const float angle = glm::degrees(std::atan2(spread * 0.6f, glm::length(toCenter) * wholeAspectRatio));
        fieldOfView = std::clamp(angle, min, max);
    }
    StopAllRoutines();
    StartRoutine(ZoomTo(LookRotation(toCenter), fieldOfView, Zoom::In));
}

void CameraZoomBase::Recenter() {
    StopAllRoutines();
    StartRoutine(ZoomTo(_baseRotation, _baseFov, Zoom::Out));
}

Routine CameraZoomBase::ZoomTo(Quat rotation, float fieldOfView, Zoom zoom) {
    _accelerometer->SetEnabled(false);
    Node& node = GetNode();
    // The turn counts too: a zoom may leave the field of view nearly as it is.
    const auto hasArrived = [&] {
        constexpr float SameDirection = 0.999999f;
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. The limit leaves about 0.16 degrees of turn.
        return std::abs(_camera->FieldOfView - fieldOfView) <= CloseEnough &&
               std::abs(glm::dot(node.Rotation(), rotation)) >= SameDirection;
    };
    while (!hasArrived()) {
        _camera->FieldOfView = Lerp(_camera->FieldOfView, fieldOfView, 4 * DeltaTime());
        node.SetRotation(glm::normalize(TurnTowards(node.Rotation(), rotation, 8)));
        co_await NextFrame();
    }
    // A finished zoom in leaves the sway off, so that it does not pull the camera back to its rest
    // rotation. Recenter ends on the exact starting values first.
    if (zoom == Zoom::In) co_return;
    _camera->FieldOfView = fieldOfView;
    node.SetRotation(rotation);
    _accelerometer->FollowSetting();
}

}  // namespace game
