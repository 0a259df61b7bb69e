#pragma once

#include "engine/scene/math.h"

namespace engine {

class Attributes;

/// How a box is shown, apart from where layout put it. It turns and scales about the box's centre.
struct Pose {
    Vec2 Offset{0};
    Vec2 Scale{1};
    /// Degrees, clockwise.
    float Rotation = 0;
    float Opacity = 1;

    Pose Then(const Pose& other) const;
    bool Deforms() const { return Scale != Vec2{1} || Rotation != 0; }
    bool operator==(const Pose&) const = default;
};

/// The motion that a layout asks for: once when the box appears, and for as long as it shows.
class Motion {
public:
    void Read(const Attributes& attributes);
    void Restart() { _time = 0; }
    void Advance(float seconds) { _time += seconds; }
    bool IsMoving() const;
    Pose Current() const;

private:
    enum class Entry { None, Fade, Pop, Rise, Drop, FromLeft, FromRight };
    enum class Loop { None, Spin, Pulse, Bob, Blink };

    Pose EntryPose() const;
    Pose LoopPose() const;

    Entry _entry = Entry::None;
    Loop _loop = Loop::None;
    float _period = 1.2f;
    double _time = 0;
};

}  // namespace engine
