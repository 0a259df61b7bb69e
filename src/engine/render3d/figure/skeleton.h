#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Element;

/// How far an animation has taken a bone or a node from its rest.
struct BonePose {
    Vec3 Move{0};
    /// Euler degrees.
    Vec3 Turn{0};
    Vec3 Scale{1};
    float Opacity = 1;
};

using NamedPoses = std::map<std::string, BonePose>;

/// A rigid piece of a figure, or a named point on one.
struct Bone {
    std::string Name;
    int Parent = -1;
    Vec3 At{0};
    Vec3 Turn{0};
    Vec3 Scale{1};
    /// Stretches the bone's own shapes and moves its children outwards, but does not stretch them.
    Vec3 Size{1};
};

/// The bones of a figure; a parent comes before its children, and the first is "root".
class Skeleton {
public:
    /// Adds the bone that a `<bone>` describes, or changes the one of that name.
    void Read(const Element& bone);

    const std::vector<Bone>& Bones() const { return _bones; }
    /// -1 if there is none.
    int Find(std::string_view name) const;
    int Require(std::string_view name) const;
    /// "armR" for "armL" and the reverse; the bone itself if it has no such twin.
    int Opposite(int bone) const;

    /// Puts each pose in the place of the bone of its name, if there is one.
    void Assign(const NamedPoses& named, std::vector<BonePose>& poses) const;
    /// Each bone's frame in the figure's space. Bones beyond `poses` are at rest.
    std::vector<Mat4> Frames(std::span<const BonePose> poses = {}) const;

private:
    Bone& Obtain(const std::string& name, int parent);

    std::vector<Bone> _bones{{"root"}};
};

}  // namespace engine
