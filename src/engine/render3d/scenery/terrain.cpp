/*
 * Works out a repeatable height for any point from noise, patches and a valley, and builds the
 * coloured ground mesh from the same heights, so that props placed by HeightAt meet the land.
 * Cover tells how strongly a patch holds at a point, and heights, colours and the clear areas all
 * rest on it. Patches apply in the order they were added, and must be added before heights are
 * asked for, or props and mesh disagree. Each call of Noise here shifts the seed differently, so
 * that the patterns do not coincide.
 */
#include "engine/render3d/scenery/terrain.h"

#include "engine/render3d/mesh/palette.h"
#include "engine/render3d/reading.h"

namespace engine {
namespace {

constexpr float NearestZ = 9;
constexpr float FarthestZ = -95;
constexpr int Columns = 68;
/// Ever wider columns on either side, for a camera that turns towards an end of the stage.
constexpr int SkirtColumns = 5;

}  // namespace

float Noise(Vec2 point, int seed) {
    const Vec2 cell = glm::floor(point);
    // Smoothing the share levels the slope at the cell borders, which hides the grid. Since floor
    // rounds down, -0.25 lies in cell -1 at 0.75, and the noise runs on evenly through zero.
    const Vec2 within = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto corner = [&](float x, float y) { return HashOf({cell.x + x, cell.y + y, seed}); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), within.x), glm::mix(corner(0, 1), corner(1, 1), within.x),
                    within.y);
}

// The stage is kept as half sizes, 8.25 by 3.4 by default, to be compared with distances from the
// centre. Without a `color` Build makes no mesh, though heights still work.
Terrain::Terrain(const Attributes& ground, const Palette& palette, int seed)
    : _seed(seed),
      _exists(ground.Has("color")),
      _stage(ground.GetVec2("stage", {16.5f, 6.8f}) / 2.0f),
      _valley(ground.GetVec3("valley", {6, 36, 10})),
      _bumps(ground.Float("bumps", 0.5f)),
      _vary(ground.Float("vary", 0.025f)),
      _color(Rgb(palette.Resolve(ground.Text("color", "black")))),
      _color2(Rgb(palette.Resolve(ground.Text("color2", ground.Text("color", "black"))))),
      _nearColor(Rgb(palette.Resolve(ground.Text("near", ground.Text("color", "black"))))) {
    RequireAllRead(ground);
}

// The lower limits matter to Cover: it divides by the half size, and its smoothstep needs two
// different edges.
void Terrain::AddPatch(const Attributes& patch, const Palette& palette) {
    _patches.push_back({.Center = patch.GetVec2("at"),
                        .Half = glm::max(patch.GetVec2("size", Vec2{2}), 0.1f) / 2.0f,
                        .Squareness = patch.Float("square"),
                        .Ragged = patch.Float("ragged", 0.7f),
                        .Softness = std::max(patch.Float("soft", 0.4f), 0.01f),
                        .Glow = patch.Float("glow"),
                        .Sink = patch.Float("sink"),
                        .Paint = palette.Resolve(patch.Text("color")),
                        .IsBare = patch.Bool("bare")});
    RequireAllRead(patch);
}

float Terrain::HalfWidthAt(float z) {
    return 16 - z * 0.9f;
}

float Terrain::DistanceFromStage(Vec2 point) const {
    // Zero anywhere on the stage. With the default stage, the point {11.25, 7.4} lies 3 and 4
    // beyond its edges, so 5 away.
    return glm::length(glm::max(glm::abs(point) - _stage, 0.0f));
}

float Terrain::Cover(const Patch& patch, Vec2 point) const {
    const Vec2 offset = glm::abs(point - patch.Center);
    // Both shapes give a rough distance to the patch's edge in units, negative inside, so that
    // they can be mixed.
    const float round = (glm::length(offset / patch.Half) - 1) * std::min(patch.Half.x, patch.Half.y);
    const float square = std::max(offset.x - patch.Half.x, offset.y - patch.Half.y);
    const float outside = glm::mix(round, square, patch.Squareness);
    // Noise moves the edge by at most `Ragged`, so the cover is 0 out here anyway, and the noise
    // can be spared.
    if (outside > patch.Ragged + patch.Softness) return 0;
    const float ragged = (Noise(point * 0.55f, _seed + 3) * 2 - 1) * patch.Ragged;
    return 1 - glm::smoothstep(-patch.Softness, patch.Softness, outside + ragged);
}

bool Terrain::IsKeptClear(Vec2 point, float margin) const {
    return DistanceFromStage(point) <= margin || std::ranges::any_of(_patches, [&](const Patch& patch) {
               return patch.IsBare && Cover(patch, point) > 0.2f;
           });
}

float Terrain::HeightAt(Vec2 point) const {
    const float wildness = glm::smoothstep(0.5f, 5.0f, DistanceFromStage(point));
    const float bumps = (Noise(point * 0.28f, _seed) - 0.35f) * _bumps * wildness * (1 + std::max(-point.y, 0.0f) / 14);
    float height = bumps;
    for (const Patch& patch : _patches) {
        // Pulls the height to a fixed level rather than lowering it, so the bumps vanish where the
        // cover is full. A sink of 0 leaves the land as it is.
        if (patch.Sink != 0) height = glm::mix(height, -patch.Sink, Cover(patch, point));
    }
    // Taken off last, so sunken patches descend with the valley. By default the land falls by 10
    // between z = -6 and z = -36, and is down by 5 at -21.
    return height - _valley.z * glm::smoothstep(_valley.x, std::max(_valley.y, _valley.x + 1), -point.y);
}

void Terrain::AddTriangle(Mesh& mesh, const Face& face) const {
    const Vec3 middle = (face[0] + face[1] + face[2]) / 3.0f;
    const Vec2 point{middle.x, middle.z};
    const float blotch = Noise(point * 0.22f, _seed + 1) * 0.7f + Noise(point * 0.7f, _seed + 2) * 0.3f;
    Vec3 color = glm::mix(_color, _color2, glm::smoothstep(0.3f, 0.7f, blotch));
    color = glm::mix(color, _nearColor, glm::smoothstep(2.0f, 6.5f, point.y) * 0.85f);
    float glow = 0;
    for (const Patch& patch : _patches) {
        // Colour and glow are sampled once, at the middle, so each face has a single colour. A
        // later patch without glow dims an earlier one that glows beneath it.
        const float cover = Cover(patch, point) * patch.Paint.A;
        color = glm::mix(color, Rgb(patch.Paint), cover);
        glow = glm::mix(glow, patch.Glow, cover);
    }
    color *= 1 + (HashOf(middle) * 2 - 1) * _vary;
    mesh.AddFace(face, std::array{color, color, color}, glow);
}

Mesh Terrain::Build() const {
    Mesh mesh;
    std::vector<Vec3> nearer, farther;
    for (float z = NearestZ; _exists && z > FarthestZ;) {
        // Rows spread out with distance, so that facets look about the same size everywhere.
        const float depth = 0.46f + std::pow(std::max(-z - 5, 0.0f), 1.25f) * 0.05f;
        const float width = 2 * HalfWidthAt(z) / Columns;
        // The row just finished becomes the nearer one. On the first pass it is empty, so that
        // pass only lays corners.
        nearer = std::exchange(farther, {});
        for (int column = 0; column <= Columns + 2 * SkirtColumns; ++column) {
            const float across = column - SkirtColumns - Columns / 2.0f;
            // Skirt corners move out by twice the square of their number: the fifth lies 39 + 50 =
            // 89 widths from the middle, where the plain columns end at 34.
            const float beyond = std::max(std::abs(across) - Columns / 2.0f, 0.0f);
            const Vec3 place{(across + std::copysign(2 * beyond * beyond, across)) * width, _seed, z};
            const Vec2 nudge = Vec2{HashOf(place), HashOf(place + 1.0f)} - 0.5f;
            // A corner shifts by at most 0.275 of its cell either way, so neighbours in a row keep
            // their order.
            const Vec2 point = Vec2{place.x, z} + nudge * Vec2{width, depth} * 0.55f;
            farther.emplace_back(point.x, HeightAt(point), point.y);
            if (column == 0 || nearer.empty()) continue;
            std::array quad{nearer[column - 1], nearer[column], farther[column], farther[column - 1]};
            // Starting one corner later splits the quad along its other diagonal and keeps the
            // winding.
            if (HashOf(place + 2.0f) < 0.5f) std::rotate(quad.begin(), quad.begin() + 1, quad.end());
            AddTriangle(mesh, {quad[0], quad[1], quad[2]});
            AddTriangle(mesh, {quad[0], quad[2], quad[3]});
        }
        z -= depth;
    }
    return mesh;
}

}  // namespace engine
