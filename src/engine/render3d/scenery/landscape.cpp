/*
 * Grows the props and the ground of a landscape from layers of elements and a seed. The
 * constructor reads the ground and its patches first, since every later height depends on them,
 * then places, scatters and ridges; scatters keep clear of what has claimed room before them. One
 * generator serves the scatters and ridges in turn, so a change to one of them alters those that
 * follow. CastShadows works from the props with all their faces, before TakeProps drops some and
 * moves the rest out.
 */
#include "engine/render3d/scenery/landscape.h"

#include "engine/render3d/mesh/shape_reader.h"
#include "engine/render3d/reading.h"
#include "engine/render3d/scenery/light_baker.h"

namespace engine {
namespace {

// Goes layer by layer, so children of later layers come later and win in MergedAttributes. The
// pointers lead into the layers themselves, which must outlive the result.
std::vector<const Element*> ChildrenOf(const std::vector<const Element*>& layers, std::string_view tag) {
    std::vector<const Element*> children;
    for (const Element* layer : layers) {
        for (const Element& child : layer->Children) {
            if (child.Tag == tag) children.push_back(&child);
        }
    }
    return children;
}

Palette PaletteOf(const std::vector<const Element*>& layers) {
    Palette palette;
    for (const Element* layer : layers) palette.AddFrom(*layer);
    return palette;
}

/// Drops the faces that no camera in front of the stage can see, and the corners that only they had.
Mesh WithoutBacks(Mesh mesh) {
    constexpr Vec3 Eyes[]{{-4, 1, 7}, {4, 1, 7}, {-4, 8, 7}, {4, 8, 7}, {0, 1, 16}, {0, 8, 16}};
    std::vector<uint32_t>& indices = mesh.Indices;
    size_t kept = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const MeshVertex& corner = mesh.Vertices[indices[i]];
        const auto sees = [&](Vec3 eye) { return glm::dot(corner.Normal(), eye - corner.Position) > 0; };
        // The first corner's normal stands for the whole face. `kept` never passes `i`, so faces
        // can be packed in place without overwriting any still to be tested.
        if (std::ranges::any_of(Eyes, sees)) kept = std::copy_n(&indices[i], 3, &indices[kept]) - indices.data();
    }
    indices.resize(kept);
    // The corners keep their order, so each moves only towards the front.
    std::vector<uint32_t> moved(mesh.Vertices.size(), 0);
    // The list first marks the corners in use, then holds their new places. If only 1 and 3 of
    // four corners are used, 1 moves to 0 and 3 to 1; the entries of unused corners are never
    // looked up.
    for (const uint32_t index : indices) moved[index] = 1;
    uint32_t next = 0;
    for (size_t i = 0; i < moved.size(); ++i) {
        if (!moved[i]) continue;
        mesh.Vertices[next] = mesh.Vertices[i];
        moved[i] = next++;
    }
    for (uint32_t& index : indices) index = moved[index];
    mesh.Vertices.resize(next);
    mesh.Vertices.shrink_to_fit();
    indices.shrink_to_fit();
    return mesh;
}

}  // namespace

// Members are initialised in the order of their declaration, and the terrain resolves its colours
// in the palette, so `_palette` must stay declared before `_terrain`.
Landscape::Landscape(const std::vector<const Element*>& layers, int seed)
    : _seed(seed),
      _random(static_cast<unsigned>(seed)),
      _palette(PaletteOf(layers)),
      _terrain(MergedAttributes(ChildrenOf(layers, "ground")), _palette, seed) {
    const auto each = [&](std::string_view tag, auto&& read) {
        for (const Element* child : ChildrenOf(layers, tag)) ReadingAt(*child, [&] { read(*child); });
    };
    each("patch", [&](const Element& patch) { _terrain.AddPatch(patch, _palette); });
    each("place", [&](const Element& place) { Place(place); });
    each("scatter", [&](const Element& scatter) { Scatter(scatter); });
    each("ridge", [&](const Element& ridge) { AddRidge(ridge); });
    _ground = WithoutBacks(_terrain.Build());
}

void Landscape::CastShadows(const Atmosphere& air) {
    _ground.Light = BakeLight(_props, _terrain, air);
}

Mesh Landscape::TakeProps() {
    return WithoutBacks(std::move(_props));
}

/// The standard distributions differ between libraries, and a seed must give the same land everywhere.
float Landscape::Pick(Vec2 range) {
    // The upper 24 bits fit a float exactly, so the share runs from 0 to just below 1. A share of
    // 0.5 in the range {2, 6} gives 4. Each call uses up one draw, even if both ends are equal.
    return glm::mix(range.x, range.y, static_cast<float>(_random() >> 8) / (1 << 24));
}

// Circles may touch but not overlap: radii 1 and 2 need a distance of at least 3. A radius of zero
// or less always succeeds and records nothing.
bool Landscape::Claim(Vec2 point, float radius) {
    if (radius <= 0) return true;
    const auto overlaps = [&](Vec3 other) { return glm::distance(Vec2{other}, point) < other.z + radius; };
    if (std::ranges::any_of(_taken, overlaps)) return false;
    _taken.emplace_back(point, radius);
    return true;
}

void Landscape::Place(const Element& place) {
    const Vec2 point = place.GetVec2("at");
    Mesh mesh;
    ShapeReader{mesh, _palette}.AddChildren(place);
    const float height = place.Float("y", _terrain.HeightAt(point));
    _props.Append(mesh,
                  Placement({point.x, height, point.y}, {0, place.Float("turn"), 0}, Vec3{place.Float("scale", 1)}));
    // Recorded without asking Claim, so a placed prop stands even where it overlaps another, and
    // scatters then avoid it.
    if (place.Has("room")) _taken.emplace_back(point, place.Float("room"));
    RequireAllRead(place);
}

void Landscape::Scatter(const Element& scatter) {
    std::vector<Mesh> kinds;
    for (const std::string& part : scatter.Words("parts")) {
        ShapeReader{kinds.emplace_back(), _palette}.Add(
            {"use", {{"part", part}, {"recolor", scatter.Text("recolor")}}});
    }
    if (kinds.empty()) throw ContentError("a scatter names its parts");
    const Vec2 depths = scatter.GetVec2("z"), scales = scatter.GetVec2("scale", {0.8f, 1.2f});
    const Vec2 turns = scatter.GetVec2("turn", {0, 360}), lifts = scatter.GetVec2("y");
    const std::optional<Vec2> across = scatter.Has("x") ? std::optional{scatter.GetVec2("x")} : std::nullopt;
    const float room = scatter.Float("room"), clump = scatter.Float("clump"), vary = scatter.Float("vary", 0.1f);
    const float margin = scatter.Float("margin", 0.2f), tilt = scatter.Float("tilt", 3);
    const bool isMirrored = scatter.Bool("sides"), isAloft = scatter.Has("y");
    int left = scatter.Int("count", 1);
    RequireAllRead(scatter);

    const int clumpSeed = static_cast<int>(Pick({0, 1000}));
    // Twenty tries for each prop bound the loop: a count of 5 allows 100, and crowded land may end
    // up with fewer props than asked for.
    for (int tries = left * 20; left > 0 && tries > 0; --tries) {
        const float z = Pick(depths), reach = Terrain::HalfWidthAt(z);
        // With `sides`, even values of `left` are mirrored: x from 3 to 5 gives 3 to 5 and -5 to
        // -3 in turn. A failed try leaves `left` alone, so the next one stays on the same side.
        const Vec2 point{Pick(across.value_or(Vec2{-reach, reach})) * (isMirrored && left % 2 == 0 ? -1.0f : 1.0f), z};
        const float scale = Pick(scales);
        if (Noise(point * (5 / reach), clumpSeed) < clump) continue;
        // Claim comes last because it records its circle; a point refused after it would keep its
        // room for nothing. A negative margin lifts the ban on the stage and on bare patches.
        if ((!isAloft && margin >= 0 && _terrain.IsKeptClear(point, margin)) || !Claim(point, room * scale)) continue;
        const Vec3 position{point.x, isAloft ? Pick(lifts) : _terrain.HeightAt(point), z};
        // Braces evaluate their draws from left to right, which the arguments of a function call
        // do not promise. The same seed gives the same land only while the order of draws is
        // fixed.
        const Vec3 turn{Pick({-tilt, tilt}), Pick(turns), Pick({-tilt, tilt})};
        const float warmth = Pick({-vary, vary});
        const Vec3 tint = Vec3{1 + warmth, 1, 1 - warmth} * Pick({1 - vary, 1 + vary});
        _props.Append(kinds[_random() % kinds.size()], Placement(position, turn, Vec3{scale}), tint);
        --left;
    }
}

void Landscape::AddRidge(const Element& ridge) {
    const float z = ridge.Float("z"), foot = ridge.Float("foot", _terrain.HeightAt({0, z}) - 1);
    const float wave = std::max(ridge.Float("wave", 14), 2.0f), depth = ridge.Float("depth", 10);
    const Vec2 heights = ridge.GetVec2("height");
    const Vec3 color = Rgb(_palette.Resolve(ridge.Text("color")));
    const Vec3 top = Rgb(_palette.Resolve(ridge.Text("top", ridge.Text("color"))));
    const float topFrom = ridge.Float("topFrom", 0.7f);
    RequireAllRead(ridge);

    constexpr int Rows = 4;
    const int seed = _seed + static_cast<int>(Pick({0, 1000}));
    const float step = wave / 5, reach = Terrain::HalfWidthAt(z);
    // A corner depends only on x, row and seed, so neighbouring faces that compute it separately
    // meet without a gap. Row 0 stays at the foot, and higher rows lean back by up to `depth`.
    const auto corner = [&](float x, int row) {
        const Vec3 place{x, row, seed};
        const float peak = std::abs(glm::fract(x / wave / 1.3f + Noise({x / wave, 0}, seed) * 0.6f) * 2 - 1);
        const float crest = glm::mix(heights.x, heights.y, peak * (0.35f + 0.65f * Noise({x / wave * 0.7f, 5}, seed)));
        const float share = (row + (row > 0 ? HashOf(place) * 0.5f - 0.25f : 0)) / Rows;
        return Vec3{x + (HashOf(place + 1.0f) - 0.5f) * step * 0.7f, foot + crest * share,
                    z + depth * (1 - static_cast<float>(row) / Rows + (HashOf(place + 2.0f) - 0.5f) * 0.2f)};
    };
    const auto add = [&](const Face& face) {
        // Measured against the greatest height: with heights up to 10 and `topFrom` 0.7, faces
        // whose middle is more than 7 above the foot get the top colour.
        const float height = ((face[0].y + face[1].y + face[2].y) / 3 - foot) / heights.y;
        const Vec3 paint = height > topFrom ? top : color;
        _props.AddFace(face, std::array{paint, paint, paint});
    };
    // As far again to either side, for a camera that turns.
    for (int column = -static_cast<int>(reach / step); column * step < 3 * reach; ++column) {
        const float left = column * step - reach, right = (column + 1) * step - reach;
        for (int row = 0; row < Rows; ++row) {
            add({corner(left, row), corner(right, row), corner(right, row + 1)});
            add({corner(left, row), corner(right, row + 1), corner(left, row + 1)});
        }
    }
}

}  // namespace engine
