/*
 * Bakes a map of the light on the ground, seen from above. Shadows projects the props' sunlit
 * faces along the sun's direction and has FillTriangle mark the pixels they cover, then Blurred
 * turns the marks into counts from 0 to 9. BakeLight darkens each pixel by its count and adds the
 * pools of the halos. A Pool points into the props' list of halos, so it is good only while that
 * list stays unchanged.
 */
#include "engine/render3d/scenery/light_baker.h"

#include <cstdint>

#include "engine/render3d/scenery/terrain.h"
#include "engine/render3d/view/atmosphere.h"

namespace engine {
namespace {

// In x and z, in whole units, as the casts below would cut off a fraction. The map comes to 832 by
// 448 pixels.
constexpr Rect Area{-26, -18, 52, 28};
constexpr int PixelsPerUnit = 16;
constexpr int Width = static_cast<int>(Area.Width) * PixelsPerUnit;
constexpr int Height = static_cast<int>(Area.Height) * PixelsPerUnit;

/// A byte for each pixel: whether it is in shade, and once blurred, how many of the nine around it are.
using Plane = std::vector<uint8_t>;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void FillTriangle(Plane& plane, Vec2 a, Vec2 b, Vec2 c) {
    // Gives every triangle the same winding, so that a point inside lies on the positive side of
    // all three edges. A triangle without area marks nothing.
    if (Cross(b - a, c - a) < 0) std::swap(b, c);
    const Vec2 size{Width, Height};
    const glm::ivec2 first{glm::clamp(glm::min(a, glm::min(b, c)), Vec2{0}, size)};
    // The end is exclusive and the cast cuts off fractions, hence the extra 1: a greatest x of
    // 10.7 gives 11, and pixel 10 is still tested. Clamping keeps the indices inside the plane.
    const glm::ivec2 end{glm::clamp(glm::max(a, glm::max(b, c)) + 1.0f, Vec2{0}, size)};
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            if (Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0) plane[y * Width + x] = 1;
        }
    }
}

/// Counts the shaded pixels of each three by three. It leaves the border clear, since the ground beyond the map
/// repeats it.
Plane Blurred(const Plane& plane) {
    Plane blurred(plane.size());
    for (int y = 1; y < Height - 1; ++y) {
        for (int i = y * Width + 1; i < (y + 1) * Width - 1; ++i) {
            const auto row = [&](int at) { return plane[at - 1] + plane[at] + plane[at + 1]; };
            blurred[i] = static_cast<uint8_t>(row(i - Width) + row(i) + row(i + Width));
        }
    }
    return blurred;
}

Plane Shadows(const Mesh& props, const Terrain& terrain, Vec3 towardsSun) {
    // How far a shadow shifts for each unit of height. A sun towards {0.6, 0.8, 0} gives 0.75, so
    // a corner 2 above the ground throws its shadow 1.5 towards -x. The lower limit keeps a sun
    // near the horizon from stretching shadows without end.
    const Vec2 slant = Vec2{towardsSun.x, towardsSun.z} / std::max(towardsSun.y, 0.2f);
    // Props a little outside the map can still throw shadows into it.
    const Rect reach = Area.Grown(4);
    Plane plane(static_cast<size_t>(Width) * Height);
    for (size_t i = 0; i < props.Indices.size(); i += 3) {
        const MeshVertex& first = props.Vertices[props.Indices[i]];
        const Vec2 foot{first.Position.x, first.Position.z};
        if (first.Glow > 0 || !reach.Contains(foot) || glm::dot(first.Normal(), towardsSun) <= 0) continue;
        const float ground = terrain.HeightAt(foot);
        // Flat faces lying on the ground would otherwise shade the very spot they cover.
        const bool isPaving = first.Normal().y > 0.99f && first.Position.y - ground < 0.02f;
        if (isPaving) continue;
        const auto cast = [&](size_t corner) {
            const Vec3 point = props.Vertices[props.Indices[i + corner]].Position;
            const Vec2 shadow = Vec2{point.x, point.z} - slant * std::max(point.y - ground, 0.0f);
            return (shadow - Area.Origin()) * float{PixelsPerUnit};
        };
        FillTriangle(plane, cast(0), cast(1), cast(2));
    }
    return Blurred(plane);
}

/// Where a halo's pool of light falls on the map, in pixels.
struct Pool {
    const Halo* Source = nullptr;
    Vec2 Center{0};
    float Radius = 0;
    glm::ivec2 First{0};
    glm::ivec2 End{0};

    // The limits keep to pixels 1 to Width - 2 and 1 to Height - 2, which leaves the same border
    // clear as Blurred does. A halo of radius 1 lights 3 units around it, or 48 pixels.
    explicit Pool(const Halo& halo)
        : Source(&halo),
          Center((Vec2{halo.Position.x, halo.Position.z} - Area.Origin()) * float{PixelsPerUnit}),
          Radius(halo.Radius * 3 * PixelsPerUnit),
          First(glm::clamp(Center - Radius, Vec2{1}, Vec2{Width, Height})),
          End(glm::clamp(Center + Radius, Vec2{0}, Vec2{Width - 1, Height - 1})) {}

    Vec3 At(int x, int y) const {
        if (x < First.x || x >= End.x || y < First.y || y >= End.y) return Vec3{0};
        const float near = std::max(1 - glm::distance(Vec2{x, y}, Center) / Radius, 0.0f);
        return Rgb(Source->Tint) * (near * near * 1.3f);
    }
};

}  // namespace

LightMap BakeLight(const Mesh& props, const Terrain& terrain, const Atmosphere& air) {
    std::vector<Pool> pools;
    for (const Halo& halo : props.Halos) {
        if (Area.Contains({halo.Position.x, halo.Position.z})) pools.emplace_back(halo);
    }
    // Each pixel's light is summed on its own, straight into the map, rather than in a plane of colours the size of
    // four maps.
    const Plane shadows = Shadows(props, terrain, air.TowardsSun);
    LightMap map{Area, {Width, Height}};
    uint8_t* byte = map.Pixels.Pixels.data();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // No shaded neighbours give 1, and nine give the full shade: with a shade of 0.4,
            // three of nine give 0.8.
            Vec3 pixel{1.0f + (air.Shade - 1.0f) * (shadows[y * Width + x] / 9.0f)};
            for (const Pool& pool : pools) pixel += pool.At(x, y);
            // A byte of 128 stands for a light of 1, which leaves room for pools to brighten the
            // ground to almost twice that; more is cut off at 255.
            for (const float channel : {pixel.r, pixel.g, pixel.b, 2.0f})
                *byte++ = static_cast<uint8_t>(std::min(channel * 128, 255.0f));
        }
    }
    return map;
}

}  // namespace engine
