#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render3d/figure/skeleton.h"

namespace engine {

/// The key frames of one channel of one bone or node.
struct ClipTrack {
    enum class Channel { Turn, Move, Scale, Opacity };
    /// How the value travels to a key from the one before.
    enum class Ease { Smooth, Linear, In, Out };

    struct Key {
        float Time = 0;
        Vec3 Value{0};
        Ease Arrival = Ease::Smooth;
    };

    std::string Target;
    Channel Drives = Channel::Turn;
    std::vector<Key> Keys;

    /// Sets this track's channel of `pose`; mirrored, as the twin on the other side would move.
    void Apply(float time, bool isMirrored, BonePose& pose) const;
};

/// A key-framed movement, read from a `<clip>`.
struct AnimationClip {
    enum class Ending { Return, Loop, Hold };

    struct Cue {
        float Time = 0;
        std::string Name;
    };

    explicit AnimationClip(const Element& clip);

    /// Sets what its tracks drive. With a skeleton, a track for "arms" moves "armL", and "armR" as its mirror image.
    void Sample(float time, const Skeleton* skeleton, NamedPoses& poses) const;

    float Length = 1;
    /// The seconds over which it takes over from the clip before.
    float Fade = 0.1f;
    Ending End = Ending::Return;
    std::vector<ClipTrack> Tracks;
    std::vector<Cue> Events;
};

using AnimationClips = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

/// Adds each `<clip>` child, over those of the same name.
void ReadClips(const Element& holder, AnimationClips& clips);

}  // namespace engine
