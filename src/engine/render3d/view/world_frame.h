#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render3d/view/atmosphere.h"
#include "engine/render3d/view/projection.h"

namespace engine {

struct Mesh;

/// One copy of a mesh, as the GPU reads it.
struct MeshInstance {
    Mat4 ToWorld{1};
    Color Tint;
    Color Overlay = Color::Clear;
    Color Rim = Color::Clear;

    bool operator==(const MeshInstance&) const = default;
};

struct MeshDraw {
    std::shared_ptr<const Mesh> Model;
    MeshInstance Instance;
    /// Empty for a rigid mesh.
    std::vector<Mat4> Bones;

    bool IsSolid() const { return Instance.Tint.A >= 1; }
    /// The corners of the box in clip space that it can cover, lowest x and y first; out of order if it covers none.
    std::pair<Vec2, Vec2> Extent(const Mat4& worldToClip) const;
    bool operator==(const MeshDraw&) const = default;
};

/// A flat picture of the sprite sheet, spanning `Center` plus and minus `Right` and `Up`.
struct SpriteDraw {
    Vec3 Center{0};
    Vec3 Right{0};
    Vec3 Up{0};
    Color Tint;
    /// 0 covers what is behind, as paint does; 1 adds to it, as light does.
    float Glow = 0;
    int Sprite = 0;
};

/// All that one view shows in one frame. Nothing in it needs GL.
struct WorldFrame {
    static constexpr float NoFloor = -1e4f;

    /// The mesh with its halos.
    void Add(MeshDraw draw);
    void AddHalos(const MeshDraw& draw);
    /// A soft shadow on the level ground under a point.
    void AddShadow(Vec3 center, float radius, float opacity);
    /// With the moods blended in.
    Atmosphere FinalAir() const;

    Projection View;
    Atmosphere Air;
    /// Laid over `Air`, each by its share, whichever came first.
    std::vector<std::pair<Atmosphere, float>> Moods;
    /// What lies behind everything else, with the sky, and seldom changes. Without it there is no sky.
    std::vector<MeshDraw> Backdrop;
    /// Meshes are cut off below this height.
    float Floor = NoFloor;
    std::vector<MeshDraw> Meshes;
    /// Drawn before the sprites.
    std::vector<SpriteDraw> Shadows;
    std::vector<SpriteDraw> Sprites;
};

}  // namespace engine
