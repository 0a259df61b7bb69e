/*
 * Clips quads to a rectangle and, if asked, to a wedge, and stores what is left as triangles.
 * AddQuad cuts, AddPolygon appends vertices and indices, and BatchFor picks the draw call they
 * join. Only the last batch can grow, so triangles keep the order they were added in.
 */
#include "engine/render/mesh2d.h"

#include <algorithm>

namespace engine {
namespace {

using Polygon = std::vector<Vertex2d>;

// Shared by all meshes and raised before use, so 0 is left to a mesh that never changed.
uint64_t revisions = 0;

Vec2 PositionOf(const Vertex2d& vertex) {
    return vertex.PositionAndUv;
}

// The shape comes from one end unblended, so a quad's corners must agree on it.
Vertex2d Between(const Vertex2d& from, const Vertex2d& to, float t) {
    return {Lerp(from.PositionAndUv, to.PositionAndUv, t), Lerp(from.OffsetAndCore, to.OffsetAndCore, t), from.Shape,
            Lerp(from.Fill, to.Fill, t), Lerp(from.Rim, to.Rim, t)};
}

/// The part of a convex polygon on the side of a line that its normal points to.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 normal) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex2d& from = polygon[i];
        const Vertex2d& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(PositionOf(from) - point, normal);
        const float toSide = glm::dot(PositionOf(to) - point, normal);
        if (fromSide >= 0) kept.push_back(from);
        // The signs differ here, so the divisor is not 0. With sides 3 and -1 the new corner lies
        // 3/4 of the way along.
        if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

Vec2 QuarterTurn(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void Mesh2d::Clear() {
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    Revision = ++revisions;
    IsOpaque = false;
}

bool Mesh2d::IsStill() const {
    return IsOpaque && std::ranges::none_of(Batches, [](const Batch& batch) { return batch.Drawing.has_value(); });
}

void Mesh2d::AddQuad(std::span<const Vertex2d, 4> corners, int page, const Cutter& cutter) {
    Vec2 low = PositionOf(corners[0]);
    Vec2 high = low;
    for (const Vertex2d& corner : corners) {
        low = glm::min(low, PositionOf(corner));
        high = glm::max(high, PositionOf(corner));
    }
    const Rect& clip = cutter.Clip;
    if (!(high.x > clip.X && low.x < clip.Right() && high.y > clip.Y && low.y < clip.Bottom())) return;
    const bool isInside = low.x >= clip.X && high.x <= clip.Right() && low.y >= clip.Y && high.y <= clip.Bottom();
    if (isInside && !cutter.Sweep) return AddPolygon(corners, page);

    Polygon polygon{corners.begin(), corners.end()};
    for (const Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
        polygon = Cut(Cut(polygon, clip.Origin(), axis), clip.Origin() + clip.Size(), -axis);
    }
    if (!cutter.Sweep) return AddPolygon(polygon, page);

    const auto& [center, from, to, isOverHalf] = *cutter.Sweep;
    // Two half planes can bound at most half a turn. A wider wedge is added as the half turn after
    // From, then the rest: from up clockwise to left gives the right half, then the lower left
    // quarter.
    if (isOverHalf) AddPolygon(Cut(polygon, center, QuarterTurn(from)), page);
    AddPolygon(Cut(Cut(polygon, center, QuarterTurn(isOverHalf ? -from : from)), center, -QuarterTurn(to)), page);
}

void Mesh2d::AddPolygon(std::span<const Vertex2d> corners, int page) {
    if (corners.size() < 3) return;
    Revision = ++revisions;
    // BatchFor must run before the indices grow, since a new batch starts at their present count.
    // Five corners make 3 triangles, so 9 indices.
    BatchFor(page).IndexCount += (corners.size() - 2) * 3;
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    for (uint32_t i = 2; i < corners.size(); ++i) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
}

Mesh2d::Batch& Mesh2d::BatchFor(int page) {
    if (!Batches.empty() && !Batches.back().Drawing) {
        Batch& last = Batches.back();
        // An undecided batch takes the first real page it meets: anyPage, 0, anyPage fit in one
        // call, and page 1 then starts another.
        if (last.Page == anyPage && page != plain) last.Page = page;
        if (last.Page == page || (page == anyPage && last.Page != plain)) return last;
    }
    return Batches.emplace_back(Batch{page, Indices.size()});
}

}  // namespace engine
