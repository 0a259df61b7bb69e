#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

namespace engine {

inline Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3{matrix * Vec4{point, 1}};
}

/// Scales, then turns by Euler degrees, then moves.
Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale);

/// A repeatable value from 0 to 1 for a point in space.
float HashOf(Vec3 point);

/// A corner of a flat face, as the GPU reads it.
struct MeshVertex {
    Vec3 Position{0};
    /// 128 stands for zero.
    std::array<uint8_t, 3> PackedNormal{};
    uint8_t Bone = 0;
    std::array<uint8_t, 3> PackedColor{};
    /// At 255 neither light nor fog changes the colour.
    uint8_t Glow = 0;

    Vec3 Normal() const { return (Vec3{PackedNormal[0], PackedNormal[1], PackedNormal[2]} - 128.0f) / 127.0f; }
    Vec3 GetColor() const { return Vec3{PackedColor[0], PackedColor[1], PackedColor[2]} / 255.0f; }
    void SetNormal(Vec3 normal);
    void SetColor(Vec3 color);
};

/// A soft light drawn around a glowing shape.
struct Halo {
    Vec3 Position{0};
    float Radius = 0;
    Color Tint;
    int Bone = 0;
};

/// Light and shade laid on a mesh from above.
struct LightMap {
    /// Along x and z.
    Rect Area;
    /// Mid grey changes nothing.
    Bitmap Pixels;
};

/// The corners of a convex polygon, anticlockwise as seen from outside.
using Face = std::vector<Vec3>;

/// Flat-shaded, coloured triangles. Each vertex follows one bone, so a whole figure is one draw call.
struct Mesh {
    static constexpr int MaxBones = 32;

    std::vector<MeshVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<Halo> Halos;
    std::optional<LightMap> Light;
    /// For each bone, the lowest and the highest corner of a box around its origin and its vertices.
    std::vector<std::array<Vec3, 2>> Bounds;

    /// Takes one colour for each corner. A face without area is dropped.
    void AddFace(const Face& face, std::span<const Vec3> colors, float glow = 0, int bone = 0);
    /// Adds a copy of `other`, its colours multiplied by `tint`. The placement must not mirror.
    void Append(const Mesh& other, const Mat4& placement, Vec3 tint = Vec3{1});
    void AddVertex(const MeshVertex& vertex);
};

}  // namespace engine
