/*
 * Computes a box's pose from the time since its motion was restarted. Advance adds to that time,
 * and Current combines a short entry with an endless loop, or gives the neutral pose when neither
 * is running.
 */
#include "engine/ui/motion.h"

#include <cmath>
#include <numbers>

#include "engine/content/element.h"

namespace engine {
namespace {

// Every kind of entry takes this long.
constexpr float entrySeconds = 0.2f;
/// A box is never quite invisible while it enters, so that it takes presses from its first frame.
constexpr float firstOpacity = 0.05f;

}  // namespace

Pose Pose::Then(const Pose& other) const {
    // Offsets are simply added, neither scaled nor turned by the other pose.
    return {Offset + other.Offset, Scale * other.Scale, Rotation + other.Rotation, Opacity * other.Opacity};
}

void Motion::Read(const Attributes& attributes) {
    _entry = attributes.Choice("enter", {"none", "fade", "pop", "rise", "drop", "from-left", "from-right"}, _entry);
    _loop = attributes.Choice("loop", {"none", "spin", "pulse", "bob", "blink"}, _loop);
    // The lower bound keeps LoopPose from dividing by zero.
    _period = std::max(attributes.Float("period", _period), 0.01f);
}

bool Motion::IsMoving() const {
    return _loop != Loop::None || (_entry != Entry::None && _time < entrySeconds);
}

Pose Motion::Current() const {
    return IsMoving() ? EntryPose().Then(LoopPose()) : Pose{};
}

Pose Motion::EntryPose() const {
    // Falls from 1 to 0, fast at first: halfway through, 0.125 is left, so Rise is only 2 units
    // below its place. The clamp keeps it at 0 while a loop runs on.
    const float left = std::pow(std::max(0.0f, 1 - static_cast<float>(_time) / entrySeconds), 3.0f);
    Pose pose{.Opacity = Lerp(1.0f, firstOpacity, left)};
    switch (_entry) {
        case Entry::None: return {};
        case Entry::Fade: break;
        case Entry::Pop: pose.Scale = Vec2{1 - 0.12f * left}; break;
        case Entry::Rise: pose.Offset.y = 16 * left; break;
        case Entry::Drop: pose.Offset.y = -16 * left; break;
        case Entry::FromLeft: pose.Offset.x = -48 * left; break;
        case Entry::FromRight: pose.Offset.x = 48 * left; break;
    }
    return pose;
}

Pose Motion::LoopPose() const {
    const auto phase = static_cast<float>(std::fmod(_time / _period, 1.0));
    // Goes from 0 to 1 at mid-period and back, so loops join without a jump. Blink is then at its
    // faintest, 0.35.
    const float swell = 0.5f - 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
    switch (_loop) {
        case Loop::None: break;
        case Loop::Spin: return {.Rotation = 360 * phase};
        case Loop::Pulse: return {.Scale = Vec2{1 + 0.08f * swell}};
        case Loop::Bob: return {.Offset = {0, -10 * swell}};
        case Loop::Blink: return {.Opacity = 1 - 0.65f * swell};
    }
    return {};
}

}  // namespace engine
