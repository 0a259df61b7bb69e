/*
 * Turns a shape element into a list of polygon faces, wound anticlockwise as seen from outside.
 * PrimitiveFaces picks a maker by the element's tag. Makers that stack rings of corners let Loft
 * join them, and those that build at unit size then pass through Fitted for size, taper and shift.
 * Lathe, Torus, Tube and Polygon take their measures straight from their own attributes.
 * Roughening comes last, on the finished faces.
 */
#include "engine/render3d/mesh/primitives.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numbers>

#include "engine/content/element.h"

namespace engine {
namespace {

using Faces = std::vector<Face>;
/// A cross-section, anticlockwise as seen from the end that the loft grows towards.
using Ring = std::vector<Vec3>;

constexpr float Pi = std::numbers::pi_v<float>;

// Lets makers collapse a ring to a point or an edge: a quad with two equal neighbouring corners
// becomes a triangle, and one that shrinks to a line disappears.
void AddWithoutRepeats(Faces& faces, Face face) {
    const auto isSame = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-5f; };
    face.erase(std::unique(face.begin(), face.end(), isSame), face.end());
    if (face.size() > 1 && isSame(face.front(), face.back())) face.pop_back();
    if (face.size() >= 3) faces.push_back(std::move(face));
}

// Rings need equal numbers of corners, since corner i joins corner i of the next ring. The first
// cap is reversed so that it faces away from the growth.
Faces Loft(const std::vector<Ring>& rings, bool hasCaps = true) {
    Faces faces;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            AddWithoutRepeats(faces, {lower[i], lower[next], upper[next], upper[i]});
        }
    }
    if (hasCaps) {
        AddWithoutRepeats(faces, {rings.front().rbegin(), rings.front().rend()});
        AddWithoutRepeats(faces, rings.back());
    }
    return faces;
}

int CountOf(const Element& shape, std::string_view name, int fallback, int least = 3) {
    return std::clamp(shape.Int(name, fallback), least, 64);
}

/// A side faces +z, and `radius` reaches the middle of each side.
Ring Circle(int sides, float radius, float y) {
    Ring ring;
    // Corners lie further out than the middles of the sides: a square of radius 0.5 has its
    // corners at about 0.707.
    const float reach = radius / std::cos(Pi / sides);
    for (int i = 0; i < sides; ++i) {
        const float angle = (i + 0.5f) * 2 * Pi / sides;
        ring.emplace_back(reach * std::sin(angle), y, reach * std::cos(angle));
    }
    return ring;
}

/// The attribute's numbers, in rows of `N`.
template <int N>
std::vector<glm::vec<N, float>> Rows(const Element& shape, std::string_view name, size_t least) {
    const std::vector<float> numbers = shape.Floats(name);
    // The remainder is tested too, as a partial last row would be written past the end of the
    // rows.
    if (numbers.size() % N != 0 || numbers.size() < least * N) {
        throw ContentError(fmt::format("'{}' takes at least {} groups of {} numbers", name, least, N));
    }
    std::vector<glm::vec<N, float>> rows(numbers.size() / N);
    for (size_t i = 0; i < numbers.size(); ++i) rows[i / N][static_cast<int>(i % N)] = numbers[i];
    return rows;
}

/// Stretches a shape that fills the unit cube to its `size`, then narrows and shifts it towards the top.
Faces Fitted(Faces faces, const Element& shape, Vec2 defaultTaper = Vec2{1}) {
    const Vec3 size = shape.GetVec3("size", Vec3{1});
    const Vec2 taper = shape.GetVec2("taper", defaultTaper);
    const Vec2 shift = shape.GetVec2("shift");
    Faces fitted;
    for (Face& face : faces) {
        for (Vec3& point : face) {
            // Height runs from 0 at the bottom to 1 at the top, so the bottom keeps its full size.
            // With a size of 2 and a taper of 0.5, a corner at x = 0.5 lands at 1 below and at 0.5
            // above.
            const float height = point.y + 0.5f;
            const Vec2 across = Vec2{point.x * size.x, point.z * size.z} * glm::mix(Vec2{1}, taper, height);
            point = {across.x + shift.x * height, point.y * size.y, across.y + shift.y * height};
        }
        AddWithoutRepeats(fitted, std::move(face));
    }
    return fitted;
}

// The y of half is the height of the whole ring, not half an extent. Without a cut the eight
// corners coincide in pairs, which keeps the count that Loft needs.
Ring ChamferedSquare(Vec3 half, Vec3 cut) {
    const float x = half.x, y = half.y, z = half.z;
    return {{x - cut.x, y, z},  {x, y, z - cut.z},  {x, y, cut.z - z},  {x - cut.x, y, -z},
            {cut.x - x, y, -z}, {-x, y, cut.z - z}, {-x, y, z - cut.z}, {cut.x - x, y, z}};
}

Faces UnitBox(Vec3 cut) {
    // Two small squares end two larger chamfered rings, and the loft between them forms the
    // slanted edges. With no cut the extra faces collapse and six remain.
    const Vec3 inner = 0.5f - cut;
    return Loft({ChamferedSquare({inner.x, -0.5f, inner.z}, Vec3{0}), ChamferedSquare({0.5f, -inner.y, 0.5f}, cut),
                 ChamferedSquare({0.5f, inner.y, 0.5f}, cut), ChamferedSquare({inner.x, 0.5f, inner.z}, Vec3{0})});
}

Faces Box(const Element& shape) {
    const Vec3 size = glm::max(shape.GetVec3("size", Vec3{1}), 1e-4f);
    // Turns the bevel into a share of each side, since Fitted stretches it again: 0.1 on sides of
    // 2 and 0.5 becomes 0.05 and 0.2. At 0.5, cuts from opposite sides meet in the middle.
    return Fitted(UnitBox(glm::min(shape.Float("bevel") / size, 0.5f)), shape);
}

Faces Wedge(const Element& shape) {
    return Fitted(UnitBox(Vec3{0}), shape, {1, 0});
}

Faces UnitCylinder(const Element& shape) {
    const int sides = CountOf(shape, "sides", 8);
    return Loft({Circle(sides, 0.5f, -0.5f), Circle(sides, 0.5f, 0.5f)});
}

Faces Cylinder(const Element& shape) {
    return Fitted(UnitCylinder(shape), shape);
}

Faces Cone(const Element& shape) {
    return Fitted(UnitCylinder(shape), shape, Vec2{0});
}

Faces Disc(const Element& shape) {
    // A single face that looks up. It lies at mid height, so half of the shift applies.
    return Fitted({Circle(CountOf(shape, "sides", 16), 0.5f, 0)}, shape);
}

Faces Sphere(const Element& shape) {
    const int sides = CountOf(shape, "sides", 8);
    const int bands = CountOf(shape, "rings", 5, 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        // The rings at both poles have next to no radius, so their corners merge and the caps
        // vanish.
        rings.push_back(Circle(sides, std::sin(Pi * i / bands) / 2, -std::cos(Pi * i / bands) / 2));
    }
    return Fitted(Loft(rings), shape);
}

Faces Dome(const Element& shape) {
    const int sides = CountOf(shape, "sides", 8);
    const int bands = CountOf(shape, "rings", 3, 1);
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const float angle = Pi / 2 * i / bands;
        // Starts at full width at y = -0.5 and closes at 0.5, so a dome fills the height of the
        // unit cube, with a flat base from the loft's first cap.
        rings.push_back(Circle(sides, std::cos(angle) / 2, std::sin(angle) - 0.5f));
    }
    return Fitted(Loft(rings), shape);
}

Faces Ico(const Element& shape) {
    const auto onSphere = [](Vec3 point) { return glm::normalize(point) * 0.55f; };
    const auto corner = [&](int step) {
        // Even steps give the five upper corners, odd steps the five lower ones, 36 degrees
        // further round.
        return onSphere({std::sin(step * Pi / 5), step % 2 == 0 ? 0.5f : -0.5f, std::cos(step * Pi / 5)});
    };
    Faces faces;
    for (int step = 0; step < 10; step += 2) {
        const Vec3 high = corner(step), low = corner(step + 1);
        const Vec3 nextHigh = corner((step + 2) % 10), nextLow = corner((step + 3) % 10);
        faces.insert(faces.end(), {{onSphere({0, 1, 0}), high, nextHigh},
                                   {high, low, nextHigh},
                                   {nextHigh, low, nextLow},
                                   {onSphere({0, -1, 0}), nextLow, low}});
    }
    // Each round splits every triangle in four: 20, then 80, 320 and at most 1280.
    for (int detail = std::min(shape.Int("detail"), 3); detail > 0; --detail) {
        Faces finer;
        for (const Face& face : faces) {
            // The sum of two corners points at the middle of their edge, and scaling to the sphere
            // makes halving it needless.
            const Vec3 a = onSphere(face[0] + face[1]), b = onSphere(face[1] + face[2]),
                       c = onSphere(face[2] + face[0]);
            finer.insert(finer.end(), {{face[0], a, c}, {face[1], b, a}, {face[2], c, b}, {a, b, c}});
        }
        faces = std::move(finer);
    }
    return Fitted(std::move(faces), shape);
}

Faces Lathe(const Element& shape) {
    const int sides = CountOf(shape, "sides", 8);
    std::vector<Ring> rings;
    // Each row is a radius and a height. Where the rows climb, the faces look outwards; where they
    // descend, they look at the axis, like the inside of a cup.
    for (const Vec2 step : Rows<2>(shape, "profile", 2)) rings.push_back(Circle(sides, step.x, step.y));
    return Loft(rings);
}

Faces Torus(const Element& shape) {
    const float radius = shape.Float("radius", 0.5f);
    const float arc = shape.Float("arc", 360);
    const int segments = CountOf(shape, "segments", 12, 1);
    const Ring section = Circle(CountOf(shape, "sides", 4), shape.Float("thickness", 0.1f) / 2, 0);
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        // The arc is centred on +z: 180 runs from -90 to 90 degrees. At 360 the first and last
        // rings coincide, so the surface closes without caps.
        const float angle = glm::radians(arc * (static_cast<float>(i) / segments - 0.5f));
        const Vec3 outwards{std::sin(angle), 0, std::cos(angle)};
        Ring& ring = rings.emplace_back();
        for (const Vec3 point : section) ring.push_back(outwards * (radius + point.z) - Vec3{0, point.x, 0});
    }
    return Loft(rings, arc < 360);
}

Faces Tube(const Element& shape) {
    const int sides = CountOf(shape, "sides", 6);
    const std::vector<Vec4> path = Rows<4>(shape, "path", 2);
    Quat frame{1, 0, 0, 0};
    std::vector<Ring> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        // Each ring faces along the line between its neighbours, which shares a bend between both
        // pieces; the ends use their only neighbour.
        const Vec3 along{path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]};
        // Turning the last frame the short way keeps the tube from twisting.
        if (glm::length(along) > 0) frame = Quat{frame * Vec3{0, 1, 0}, glm::normalize(along)} * frame;
        Ring& ring = rings.emplace_back(Circle(sides, path[i].w, 0));
        for (Vec3& point : ring) point = Vec3{path[i]} + frame * point;
    }
    return Loft(rings);
}

float TurnOf(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a).z;
}

/// Cuts an anticlockwise outline in the xy plane into triangles, ear by ear.
Faces Triangulate(Ring outline) {
    Faces triangles;
    // Ends after a full pass without an ear, so an outline that crosses itself cannot loop for
    // ever; what is left of it stays uncovered.
    for (size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const Face ear{outline[(i + outline.size() - 1) % outline.size()], outline[i],
                       outline[(i + 1) % outline.size()]};
        const auto isInside = [&](Vec3 point) {
            return std::ranges::count(ear, point) == 0 && TurnOf(ear[0], ear[1], point) >= 0 &&
                   TurnOf(ear[1], ear[2], point) >= 0 && TurnOf(ear[2], ear[0], point) >= 0;
        };
        // An ear must not bend inwards or hold another corner, or the cut would cover ground
        // outside the outline.
        if (TurnOf(ear[0], ear[1], ear[2]) < 0 || std::ranges::any_of(outline, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        // Starts over, because removing a corner can turn its neighbours into ears.
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(std::exchange(i, 0)));
    }
    return triangles;
}

Faces Polygon(const Element& shape) {
    Ring outline;
    for (const Vec2 point : Rows<2>(shape, "points", 3)) outline.emplace_back(point, 0);
    float area = 0;
    Vec3 middle{0};
    for (size_t i = 0; i < outline.size(); ++i) {
        area += TurnOf(Vec3{0}, outline[i], outline[(i + 1) % outline.size()]);
        middle += outline[i] / static_cast<float>(outline.size());
    }
    // Triangulate and the loft both rely on an anticlockwise outline.
    if (area < 0) std::ranges::reverse(outline);

    const float depth = shape.Float("depth", 0.05f);
    const float inset = std::clamp(shape.Float("inset"), 0.0f, 1.0f);
    const auto onSide = [&](Ring points, float side) {
        for (Vec3& point : points) point = glm::mix(point, middle, inset) + Vec3{0, 0, side * depth / 2};
        return points;
    };
    // With an inset the full outline stays at z = 0 between two smaller faces, which slants the
    // rim. Caps are left out, since a hollowed outline cannot be one convex face; the triangles
    // below replace them.
    Faces faces = inset > 0 ? Loft({onSide(outline, -1), outline, onSide(outline, 1)}, false)
                            : Loft({onSide(outline, -1), onSide(outline, 1)}, false);
    for (const Face& triangle : Triangulate(outline)) {
        AddWithoutRepeats(faces, onSide(triangle, 1));
        AddWithoutRepeats(faces, onSide({triangle.rbegin(), triangle.rend()}, -1));
    }
    return faces;
}

/// Corners that coincide move alike, so the surface stays closed.
Faces Roughened(const Faces& faces, float amount, float seed) {
    const auto nudged = [&](Vec3 point) {
        const Vec3 random{HashOf(point + seed), HashOf(point + seed + 1.0f), HashOf(point + seed + 2.0f)};
        return point + (random * 2.0f - 1.0f) * amount;
    };
    Faces triangles;
    for (const Face& face : faces) {
        for (size_t i = 2; i < face.size(); ++i) {
            // A nudged polygon would no longer be flat, so it is cut into a fan of triangles.
            triangles.push_back({nudged(face[0]), nudged(face[i - 1]), nudged(face[i])});
        }
    }
    return triangles;
}

}  // namespace

std::vector<Face> PrimitiveFaces(const Element& shape) {
    static const std::map<std::string_view, Faces (*)(const Element&)> makers{
        {"box", Box},   {"wedge", Wedge}, {"cylinder", Cylinder}, {"cone", Cone},   {"disc", Disc}, {"sphere", Sphere},
        {"dome", Dome}, {"ico", Ico},     {"lathe", Lathe},       {"torus", Torus}, {"tube", Tube}, {"poly", Polygon}};
    const auto maker = makers.find(shape.Tag);
    if (maker == makers.end()) throw ContentError(fmt::format("there is no shape '{}'", shape.Tag));
    const Faces faces = maker->second(shape);
    return shape.Has("rough") ? Roughened(faces, shape.Float("rough"), shape.Float("seed")) : faces;
}

}  // namespace engine
