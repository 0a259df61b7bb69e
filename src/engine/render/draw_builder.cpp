/*
 * Cuts rounded rectangles into quads whose vertices carry all that is needed to paint them.
 * `Reset` must come first in each use; from then on every shape is read under `Now`, which `Push`
 * and `Pop` save and restore. `Add` either emits one quad or splits the shape around a flat
 * middle, which goes to the plain page or is left out when nothing shows there. Shapes stay in
 * interface units until `AddPiece` turns them into pixels.
 */
#include "engine/render/draw_builder.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

/// The share of the surface from which a flat area is worth a draw call of its own.
constexpr float plainShare = 1.0f / 12;
/// The pixels from which an area that needs no drawing is worth cutting out.
constexpr float hollowPixels = 48 * 48;
constexpr float unmasked = 1e4f;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {{{rect.X, rect.Y}, {rect.Right(), rect.Y}, {rect.Right(), rect.Bottom()}, {rect.X, rect.Bottom()}}};
}

Rect Spanning(Vec2 low, Vec2 high) {
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// No more than half the shorter side, so that the core in `AddPiece` never turns negative: 100 by
// 20 with radius 30 gets 10.
float RadiusOf(const Shape2d& shape) {
    return std::clamp(shape.Radius, 0.0f, std::min(shape.Bounds.Width, shape.Bounds.Height) / 2);
}

// A gradient counts as hollow only if both ends are clear, whereas a covered part makes any shape
// hollow, whatever its fill.
bool IsHollow(const Shape2d& shape) {
    return shape.Covered || (shape.Fill.A <= 0 && shape.FillEnd.value_or(shape.Fill).A <= 0);
}

}  // namespace

// The absolute axes give the half extents of the upright box around a turned rectangle: 10 by 4
// after a quarter turn becomes 4 by 10.
Rect Transform2d::BoundsOf(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    const Vec2 reach = (glm::abs(Axes[0] * rect.Width) + glm::abs(Axes[1] * rect.Height)) / 2.0f;
    return Spanning(center - reach, center + reach);
}

// The determinant is the change of area, so stretching by 2 and 8 counts as 4; mirroring makes it
// negative, hence the absolute value.
float Transform2d::Scale() const {
    return std::sqrt(std::abs(glm::determinant(Axes)));
}

bool Transform2d::IsUpright() const {
    return Axes[0].y == 0 && Axes[1].x == 0 && Axes[0].x == Axes[1].y && Axes[0].x > 0;
}

void DrawBuilder::Reset(Vec2 pixelSize, float pixelsPerUnit) {
    _surface = Spanning(Vec2{0}, pixelSize);
    Now = {{glm::mat2{pixelsPerUnit}}, {_surface}};
    Mesh.Clear();
    // Texture coordinates in the mesh hold only for this generation of the atlas.
    AtlasGeneration = World::Get<Atlas>().Generation();
    _saved.clear();
    _pixelsPerUnit = pixelsPerUnit;
}

void DrawBuilder::Pop() {
    // Without a matching `Push` the index wraps round and `at` throws, before anything is removed.
    Now = _saved.at(_saved.size() - 1);
    _saved.pop_back();
}

void DrawBuilder::Transform(const glm::mat2& axes, Vec2 pivot) {
    if (axes == glm::mat2{1}) return;
    // The shift keeps the pivot in place: doubling about 10 moves by -10, and 10 lands on 10
    // again. Both parts are computed from the old transform before it is replaced.
    Now.ToPixels = {Now.ToPixels.Axes * axes, Now.ToPixels(pivot - axes * pivot)};
}

bool DrawBuilder::IsVisible(const Rect& rect) const {
    const Rect pixels = Now.ToPixels.BoundsOf(rect);
    // One infinite or undefined side spoils the sum, so a single test finds it. A scale near zero
    // is refused because other methods divide by it.
    const bool isSound = std::isfinite(pixels.Right() + pixels.Bottom()) && Now.ToPixels.Scale() > 1e-3f;
    return isSound && Now.Tint.A > 0 && !rect.IsEmpty() && !pixels.Intersection(Now.Cut.Clip).IsEmpty();
}

Vec2 DrawBuilder::Snap(Vec2 point) const {
    const Transform2d& toPixels = Now.ToPixels;
    // Rounds in pixels and converts back: at scale 2 with no offset, 3.3 becomes 6.6, then 7, then
    // 3.5.
    return toPixels.IsUpright() ? (glm::floor(toPixels(point) + 0.5f) - toPixels.Origin) / toPixels.Axes[0].x : point;
}

Rect DrawBuilder::Snap(const Rect& rect) const {
    const Vec2 low = Snap(rect.Origin());
    // Edges are snapped separately, so neighbours that share one still meet. A thin rectangle
    // whose edges land on the same pixel line keeps its own size or one pixel, whichever is less,
    // instead of vanishing.
    const Vec2 thinnest = glm::min(rect.Size(), 1 / Now.ToPixels.Scale());
    return Spanning(low, glm::max(Snap(rect.Origin() + rect.Size()), low + thinnest));
}

// The fade lies half outside the edge, so the quads must reach that much further, and by at least
// half a pixel.
float DrawBuilder::MarginOf(const Shape2d& shape) const {
    return shape.IsMasked ? std::max(shape.Softness, 1 / Now.ToPixels.Scale()) / 2 : 0;
}

bool DrawBuilder::HasPlainMiddle(const Shape2d& shape) const {
    return !IsHollow(shape) && FlatMiddle(shape, MarginOf(shape));
}

void DrawBuilder::Add(const Shape2d& shape) {
    if (shape.Bounds.IsEmpty()) return;
    // Everything drawn so far would be painted over, so it is dropped before this shape is added.
    if (HidesAll(shape)) {
        Mesh.Clear();
        Mesh.IsOpaque = true;
    }
    const float margin = MarginOf(shape);
    const Rect whole = shape.Bounds.Grown(margin);
    const int page = shape.Texture.Page;
    const std::optional<Rect> middle = FlatMiddle(shape, margin);
    if (!middle) return AddPiece(shape, whole, page);

    if (!IsHollow(shape)) AddPiece(shape, *middle, Mesh2d::plain);
    // The top and bottom strips take the full width and the side strips only the middle's height.
    // No two overlap, which would blend a translucent fill twice.
    AddPiece(shape, Spanning(whole.Origin(), {whole.Right(), middle->Y}), page);
    AddPiece(shape, Spanning({whole.X, middle->Y}, {middle->X, middle->Bottom()}), page);
    AddPiece(shape, Spanning({middle->Right(), middle->Y}, {whole.Right(), middle->Bottom()}), page);
    AddPiece(shape, Spanning({whole.X, middle->Bottom()}, {whole.Right(), whole.Bottom()}), page);
}

bool DrawBuilder::HidesAll(const Shape2d& shape) const {
    // A fill whose middle is left out for what covers it still hides all, with that cover.
    if (shape.TextureBounds || shape.Radius > 0 || shape.Softness > 0) return false;
    if (Now.IsAdditive || Now.Cut.Sweep || !Now.ToPixels.IsUpright()) return false;
    // The small growth absorbs rounding errors at the surface's edges.
    const Rect shown = Now.ToPixels.BoundsOf(shape.Bounds).Intersection(Now.Cut.Clip).Grown(0.1f);
    return std::min(shape.Fill.A, shape.FillEnd.value_or(shape.Fill).A) * Now.Tint.A >= 1 &&
           shown.Contains(_surface.Origin()) && shown.Contains(_surface.Size());
}

/// The part clear of edges, corners and border, if it is large enough to treat by itself.
std::optional<Rect> DrawBuilder::FlatMiddle(const Shape2d& shape, float margin) const {
    // Only on whole pixels do the pieces meet without a seam.
    if (shape.TextureBounds || Now.IsGrey || !Now.ToPixels.IsUpright()) return std::nullopt;
    const float scale = Now.ToPixels.Scale();
    const float inset = RadiusOf(shape) * 0.3f + shape.BorderWidth + margin;
    // The pixel taken off each side leaves room for `Snap`, which may move an edge outwards by
    // half a pixel.
    const Rect inner = shape.Covered.value_or(shape.Bounds.Grown(-inset)).Intersection(shape.Bounds).Grown(-1 / scale);
    const float pixels = inner.Width * inner.Height * scale * scale;
    // Leaving out a middle pays off sooner than drawing it apart: 2304 pixels are enough, against
    // 172800 on a surface of 1920 by 1080.
    if (inner.IsEmpty() || pixels < (IsHollow(shape) ? hollowPixels : _surface.Width * _surface.Height * plainShare))
        return std::nullopt;
    return Snap(inner);
}

// Edge distances, gradient and texture are measured from the whole shape, not from the piece, so
// that neighbouring pieces continue each other.
void DrawBuilder::AddPiece(const Shape2d& shape, const Rect& piece, int page) {
    const float scale = Now.ToPixels.Scale();
    const float radius = RadiusOf(shape) * scale;
    // Half the size without the corners: 100 by 40 pixels with radius 10 gives 40 by 10.
    const Vec2 core = shape.IsMasked ? shape.Bounds.Size() * scale / 2.0f - radius : Vec2{unmasked};
    const Vec4 form{radius, shape.BorderWidth * scale, 1 / std::max(shape.Softness * scale, 1.0f), Now.IsGrey ? 1 : 0};
    const Rect textureBounds = shape.TextureBounds.value_or(shape.Bounds);
    const Vec4 start = Premultiplied(shape.Fill);
    const Vec4 end = shape.FillEnd ? Premultiplied(*shape.FillEnd) : start;
    // Border and ground share this slot, and a shape with a border width loses its ground.
    const Vec4 rim = Premultiplied(shape.BorderWidth > 0 ? shape.Border : shape.Ground);
    const float fillUnderRim = shape.BorderWidth > 0 ? 1 - shape.Border.A : 0;

    std::array<Vertex2d, 4> vertices;
    Vertex2d* vertex = vertices.data();
    for (const Vec2 corner : CornersOf(piece)) {
        const Vec2 across = (corner - textureBounds.Origin()) / textureBounds.Size();
        const Vec2 uv = (shape.Texture.Area.Origin() + across * shape.Texture.Area.Size()) / float{Atlas::pageSide};
        const Vec4 fill = Lerp(start, end, across[shape.Axis]);
        *vertex++ = {{Now.ToPixels(corner), uv},
                     {(corner - shape.Bounds.Center()) * scale, core},
                     form,
                     fill,
                     rim + fill * fillUnderRim};
    }
    Mesh.AddQuad(vertices, page, Now.Cut);
}

Vec4 DrawBuilder::Premultiplied(Color color) const {
    const auto [red, green, blue, alpha] = color * Now.Tint;
    // With premultiplied blending, zero opacity leaves what is underneath at full strength, so the
    // colour is added to it.
    return Vec4{red, green, blue, Now.IsAdditive ? 0 : 1} * std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
