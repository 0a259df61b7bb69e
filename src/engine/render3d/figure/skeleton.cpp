/*
 * Keeps bones in a flat list and turns them, with their poses, into one matrix each. A new bone
 * goes to the end once its parent has been found, so indices stay valid and a single pass can
 * build each frame on its parent's. Poses that come by name are first put into the order of the
 * list.
 */
#include "engine/render3d/figure/skeleton.h"

#include <fmt/format.h>

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/reading.h"

namespace engine {
namespace {

std::string OppositeName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

}  // namespace

void Skeleton::Read(const Element& element) {
    ReadingAt(element, [&] {
        // A known bone keeps its parent even if the element names another, and its values change
        // only where the element gives them.
        Bone& bone = Obtain(element.Text("name"), Require(element.Text("parent", "root")));
        bone.At = element.GetVec3("at", bone.At);
        bone.Turn = element.GetVec3("turn", bone.Turn);
        bone.Scale = element.GetVec3("scale", bone.Scale);
        bone.Size = element.GetVec3("size", bone.Size);
        if (element.Bool("mirror") && bone.Parent >= 0) {
            // This is a copy because Obtain may move the bones. An armL at x 0.3 with turn (0, 10,
            // 5) gives armR at x -0.3 with turn (0, -10, -5).
            Bone twin = bone;
            twin.Name = OppositeName(twin.Name);
            // A handL on armL gives a handR on armR if armR exists by now; otherwise both hang on
            // armL.
            twin.Parent = Opposite(twin.Parent);
            twin.At.x = -twin.At.x;
            twin.Turn *= Vec3{1, -1, -1};
            Obtain(twin.Name, twin.Parent) = twin;
        }
        RequireAllRead(element);
    });
}

Bone& Skeleton::Obtain(const std::string& name, int parent) {
    if (const int known = Find(name); known >= 0) return _bones[known];
    if (_bones.size() == Mesh::MaxBones)
        throw ContentError(fmt::format("a figure has {} bones at most", _bones.size()));
    return _bones.emplace_back(Bone{name, parent});
}

int Skeleton::Find(std::string_view name) const {
    const auto bone = std::ranges::find(_bones, name, &Bone::Name);
    return bone == _bones.end() ? -1 : static_cast<int>(bone - _bones.begin());
}

int Skeleton::Require(std::string_view name) const {
    const int bone = Find(name);
    if (bone < 0) throw ContentError(fmt::format("there is no bone '{}'", name));
    return bone;
}

int Skeleton::Opposite(int bone) const {
    const int twin = Find(OppositeName(_bones[bone].Name));
    return twin < 0 ? bone : twin;
}

void Skeleton::Assign(const NamedPoses& named, std::vector<BonePose>& poses) const {
    for (const auto& [name, pose] : named) {
        // `poses` needs a place for each bone found, or `at` throws; bones that are not named keep
        // their pose.
        if (const int bone = Find(name); bone >= 0) poses.at(bone) = pose;
    }
}

std::vector<Mat4> Skeleton::Frames(std::span<const BonePose> poses) const {
    std::vector<Mat4> frames;
    frames.reserve(_bones.size());
    for (const Bone& bone : _bones) {
        const BonePose pose = frames.size() < poses.size() ? poses[frames.size()] : BonePose{};
        // The parent's size shifts the child without entering the matrix: size 2 and place 0.5
        // along an axis give 1. Scale does enter it, and so reaches all descendants.
        const Vec3 at = bone.Parent < 0 ? bone.At : bone.At * _bones[bone.Parent].Size;
        const Mat4 local = Placement(at + pose.Move, bone.Turn + pose.Turn, bone.Scale * pose.Scale);
        frames.push_back(bone.Parent < 0 ? local : frames[bone.Parent] * local);
    }
    return frames;
}

}  // namespace engine
