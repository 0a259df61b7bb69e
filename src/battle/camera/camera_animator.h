#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// Sways its node with the device's tilt, if the player has asked for that.
class CameraAccelerometer : public Component {
public:
    /// Takes the present tilt as neutral.
    void SetOffset();
    /// Switches the sway on or off by the setting, as that was when the scene began.
    void FollowSetting() { SetEnabled(_isWanted); }
    /// The pitch and the yaw that the device's tilt asks for, in degrees.
    static float XInput();
    static float YInput();

    bool Animate = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _isWanted = false;
    Quat _restRotation{1, 0, 0, 0};
    /// Pitch and yaw, in degrees.
    Vec2 _neutralTilt{0}, _smoothedTilt{0};
};

/// Turns its camera towards some units and narrows the view, and brings it back. The last request wins.
class CameraZoomBase : public Component {
public:
    /// Takes a list of handles of, or pointers to, components. An empty list does nothing.
    template <class Units>
    void ZoomInOnObjects(const Units& units, float min = 25, float max = 40) {
        std::vector<Vec3> positions;
        positions.reserve(units.size());
        for (const auto& unit : units) positions.push_back(unit->GetNode().Position());
        ZoomInOn(positions, min, max);
    }
    void Recenter();

private:
    enum class Zoom { In, Out };

    void OnCreate() override;
    void ZoomInOn(const std::vector<Vec3>& positions, float min, float max);
    Routine ZoomTo(Quat rotation, float fieldOfView, Zoom zoom);

    Handle<Camera> _camera;
    Handle<CameraAccelerometer> _accelerometer;
    Quat _baseRotation{1, 0, 0, 0};
    float _baseFov = 0;
};

/// The battle scene's zoom.
class CameraAnimator : public CameraZoomBase {};

/// A zoom that begins switched off.
class CameraZoomHandler : public CameraZoomBase {
    void OnStart() override { SetEnabled(false); }
};

}  // namespace game
