/*
 * Turns drawing calls in interface units into shapes for a `DrawBuilder`, and fetches the glyphs
 * and pictures they need from the shared atlas. Calls such as `Clip`, `Tint` and `Rotate` change
 * the builder's present state and so affect only what is added later, until the matching `Pop`.
 * Raster sizes are rounded to steps, which lets similar sizes share atlas entries. The finished
 * mesh refers to places in the atlas, so a list must be built again once `IsStale` says that the
 * atlas was cleared.
 */
#include "engine/render/draw_list.h"

#include <cmath>

#include "engine/render/draw_builder.h"
#include "engine/render/pictures/pictures.h"
#include "engine/render/text/text_layout.h"

namespace engine {
namespace {

// These three are in pixels. Larger glyphs and icons are magnified from a raster of the largest
// size.
constexpr float largestGlyph = 160;
constexpr float largestIcon = 512;
constexpr float largestOutline = 16;
/// Of the shorter side of a backdrop.
constexpr float iconShare = 0.86f;
constexpr Color iconShadow = Color::Black.WithAlpha(0.45f);

// Multiples of the step stay as they are: with step 16, 33 becomes 48 and 32 stays 32.
float RoundUp(float value, float step) {
    return std::ceil(value / step) * step;
}

Rect Centered(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height};
}

// Rounds the edges rather than the size, so that rectangles with a common edge still meet: from
// 0.4 to 10.6 becomes 0 to 11.
Rect Rounded(const Rect& rect) {
    const Vec2 low = glm::floor(rect.Origin() + 0.5f);
    const Vec2 size = glm::floor(rect.Origin() + rect.Size() + 0.5f) - low;
    return {low.x, low.y, size.x, size.y};
}

PixelRect ToPixelRect(const Rect& rect) {
    const Rect whole = Rounded(rect);
    // Converting a float beyond the range of an integer is undefined, so huge sides are limited
    // first.
    const glm::ivec4 sides = glm::clamp(Vec4{whole.Origin(), whole.Size()}, -1e6f, 1e6f);
    return {sides.x, sides.y, sides.z, sides.w};
}

void AddSprite(DrawBuilder& builder, const Rect& rect, const Atlas::Region& region, Color color) {
    // The atlas gives an empty area when there is nothing to draw.
    if (region.Area.IsEmpty()) return;
    builder.Add({.Bounds = rect, .Fill = color, .Texture = region, .TextureBounds = rect, .IsMasked = false});
}

void AddShadow(DrawBuilder& builder, const Rect& rect, const RectStyle& style) {
    // The softness is twice the blur because half of the fade falls outside the edge: a blur of 8
    // fades over 16 and reaches 8 beyond the bounds.
    Shape2d shadow{Moved(rect, style.ShadowOffset), style.Radius + style.ShadowBlur / 2, style.ShadowBlur * 2,
                   style.ShadowColor};
    // The weaker end of a gradient decides, since the shadow would show through there.
    const float opacity = std::min(style.Fill.A, style.Fill2.value_or(style.Fill).A) * builder.Now.Tint.A;
    // Drawn over the shadow, the rectangle or its cover hides all but a rim; the corners keep their round part.
    if (!builder.Now.IsAdditive && (opacity >= 1 || style.CoveredWithin)) {
        shadow.Covered = rect.Grown(-style.CoveredWithin.value_or(0) - style.Radius * 0.3f);
    }
    builder.Add(shadow);
}

void AddIcon(DrawBuilder& builder, const Rect& box, const Picture& picture, Color tint) {
    Atlas& atlas = World::Get<Atlas>();
    const float scale = builder.Now.ToPixels.Scale();
    const float side = std::min(box.Width, box.Height) * (picture.Backdrop ? iconShare : 1);
    // Only a small icon at rest gets pixels of exactly its size, so that animation does not flood the atlas.
    const bool isExact = side * scale <= 96 && std::abs(builder.Zoom() - 1) < 1e-3f;
    // An exact icon gets an even number of pixels within one of its true size: 25 gives 24 and
    // 25.5 gives 26. Others go up in steps of 16, so 100 gives 112.
    const float pixels = isExact ? RoundUp(side * scale - 1, 2) : std::min(RoundUp(side * scale, 16), largestIcon);
    // An exact icon is resized to its raster, so that one pixel of the atlas covers one of the
    // surface.
    Rect rect = Centered(box.Center(), Vec2{isExact ? pixels / scale : side});
    if (isExact) rect = Moved(rect, builder.Snap(rect.Origin()) - rect.Origin());

    if (picture.Backdrop) {
        // Magnifying a coarse copy is what softens it.
        const Atlas::Region coarse = atlas.Subject(picture, glm::ivec2(Vec2{RoundUp(pixels / 3, 8)}));
        AddSprite(builder, Moved(rect, Vec2{0.025f, 0.04f} * side), coarse,
                  iconShadow.WithAlpha(iconShadow.A * tint.A));
    }
    AddSprite(builder, rect, atlas.Subject(picture, glm::ivec2(Vec2{pixels})), tint);
}

void AddBitmap(DrawBuilder& builder, const Rect& box, const Picture& picture, Color tint, float radius) {
    // These are slow to make, so a passing change of scale keeps the pixels that there are.
    const float zoom = builder.Zoom();
    // Takes the zoom out and puts back only its nearest whole number, at least 1. At zoom 1.3 the
    // usual pixels are kept; at 1.6 twice as many are asked for.
    const Vec2 pixels = box.Size() * builder.Now.ToPixels.Scale() / zoom * std::max(std::round(zoom), 1.0f);
    const glm::ivec2 size = glm::min(glm::ceil(pixels / 8.0f) * 8.0f, float{Atlas::pageSide});
    const Atlas::Region region = World::Get<Atlas>().Subject(picture, size);
    if (region.Area.IsEmpty()) return;

    const Vec2 fit = box.Size() / region.Area.Size();
    const bool isFigure = picture.Type == Picture::Kind::Figure;
    // A figure fills the box and other pictures fit inside it. For 64 by 64 pixels in a box of 100
    // by 50, a figure becomes 100 by 100 and any other picture 50 by 50.
    const Rect bounds =
        Centered(box.Center(), region.Area.Size() * (isFigure ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y)));
    // The bounds are cropped to the box but the texture bounds are not, so a figure's overhang is
    // cut off instead of squeezed in.
    builder.Add({.Bounds = bounds.Intersection(box),
                 .Radius = radius,
                 .Fill = tint,
                 .Texture = region,
                 .TextureBounds = bounds});
}

// Draws one pass over the text, either its outline or, with an outline of 0, its fill.
void AddGlyphs(DrawBuilder& builder, Vec2 origin, const TextLayout& text, Color color, float outline) {
    Atlas& atlas = World::Get<Atlas>();
    const Transform2d& toPixels = builder.Now.ToPixels;
    const float scale = toPixels.Scale();
    const bool isZoomed = std::abs(builder.Zoom() - 1) >= 1e-3f;
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        Vec2 pen = origin + glyph.Position + glyph.Shift;
        const float size = glyph.Size * scale;
        // The box of three times the glyph's size is a generous guess, as the true area is known
        // only after rasterising.
        if (glyph.Character <= ' ' || !builder.IsVisible(Centered(pen, Vec2{glyph.Size * 3}))) continue;

        // Large text that is being scaled is drawn from a few sizes; all other text sits on the pixels.
        const bool isExact = toPixels.IsUpright() && size <= (isZoomed ? 32 : largestGlyph);
        // Exact sizes go to a nearby half pixel, 13.2 to 13 and 13.3 to 13.5; the rest go up in
        // steps of 8, as 50 to 56.
        const float rasterSize = isExact ? RoundUp(size - 0.25f, 0.5f) : std::min(RoundUp(size, 8), largestGlyph);
        if (rasterSize < 1) continue;
        int thirds = 0;
        if (isExact) {
            // Snapping a third of a pixel further left leaves a remainder from -1/6 to 5/6, which
            // rounds to 0, 1 or 2 thirds. A pen at 10.7 becomes 10 and two thirds; one at 10.9
            // becomes 11 and none.
            const Vec2 snapped = builder.Snap(pen - Vec2{1 / (3 * scale), 0});
            // A remainder of exactly -1/6 would round to -1, hence the lower limit.
            thirds = std::clamp(static_cast<int>(std::lround((pen.x - snapped.x) * scale * 3)), 0, 2);
            pen = snapped;
        }
        const float unitsPerPixel = isExact ? 1 / scale : glyph.Size / rasterSize;
        // The outline is converted to pixels of the raster, which are magnified along with the
        // glyph.
        const Atlas::Region region =
            atlas.Glyph(glyph.Id, rasterSize, thirds, std::min(outline / unitsPerPixel, largestOutline));
        const Rect area = Centered(pen + (region.Offset + region.Area.Size() / 2.0f) * unitsPerPixel,
                                   region.Area.Size() * unitsPerPixel);
        // A glyph's own tint replaces the text's colour but keeps its opacity, and the outline
        // pass ignores it.
        AddSprite(builder, area, region,
                  glyph.Tint && outline == 0 ? glyph.Tint->WithAlpha(glyph.Tint->A * color.A) : color);
    }
}

}  // namespace

// The radius is limited to half the shorter side, so 40 by 20 with radius 30 shrinks by 3 on each
// side.
Rect WithinCorners(const Rect& rect, float radius) {
    // A corner's arc passes 0.29 of the radius inside the corner of the square that holds it.
    return rect.Grown(-std::clamp(radius, 0.0f, std::min(rect.Width, rect.Height) / 2) * 0.3f);
}

DrawList::DrawList() : _builder(std::make_unique<DrawBuilder>()) {}

// Defined here because the `unique_ptr` needs the complete `DrawBuilder` to destroy it.
DrawList::~DrawList() = default;

void DrawList::Reset(Vec2 pixelSize, float pixelsPerUnit) {
    _builder->Reset(pixelSize, pixelsPerUnit);
}

// Also true before the first `Reset`, as the builder starts at -1 and the atlas at 0.
bool DrawList::IsStale() const {
    return _builder->AtlasGeneration != World::Get<Atlas>().Generation();
}

void DrawList::Push() {
    _builder->Push();
}

void DrawList::Pop() {
    _builder->Pop();
}

// A turned rectangle clips to the upright box around it. The clip can only shrink until `Pop`
// restores it.
void DrawList::Clip(const Rect& rect) {
    Rect& clip = _builder->Now.Cut.Clip;
    clip = clip.Intersection(Rounded(_builder->Now.ToPixels.BoundsOf(rect)));
}

void DrawList::Fade(float opacity) {
    Tint(Color::White.WithAlpha(opacity));
}

void DrawList::Tint(Color color) {
    _builder->Now.Tint = _builder->Now.Tint * color;
}

void DrawList::Greyscale() {
    _builder->Now.IsGrey = true;
}

void DrawList::Additive() {
    _builder->Now.IsAdditive = true;
}

void DrawList::Translate(Vec2 offset) {
    // The offset goes through the present transform: at scale 2, moving by 5 units shifts 10
    // pixels.
    _builder->Now.ToPixels.Origin = _builder->Now.ToPixels(offset);
}

void DrawList::Scale(Vec2 factor, Vec2 pivot) {
    _builder->Transform({factor.x, 0, 0, factor.y}, pivot);
}

void DrawList::Rotate(float degrees, Vec2 pivot) {
    const float angle = glm::radians(degrees);
    // The matrix is given column by column. As y grows downwards, positive degrees turn clockwise
    // on the screen.
    _builder->Transform({std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)}, pivot);
}

// Replaces any earlier sweep under the same state instead of narrowing it.
void DrawList::Sweep(Vec2 center, float fraction, bool isClockwise) {
    DrawBuilder::State& state = _builder->Now;
    state.Cut.Sweep.reset();
    if (fraction >= 1) return;
    // Written so that an undefined fraction hides things too.
    if (!(fraction > 0)) return Fade(0);

    const float angle = glm::radians(isClockwise ? 360.0f : -360.0f) * fraction;
    Vec2 from = state.ToPixels.Axes * Vec2{0, -1};
    // Starts straight up: a quarter clockwise ends pointing right, a quarter the other way ends
    // pointing left.
    Vec2 to = state.ToPixels.Axes * Vec2{std::sin(angle), -std::cos(angle)};
    // The two directions are stored in clockwise order on the surface. An anticlockwise sweep
    // swaps them, and so does a mirroring transform, so both together cancel out.
    if (isClockwise != (glm::determinant(state.ToPixels.Axes) > 0)) std::swap(from, to);
    state.Cut.Sweep = {state.ToPixels(center), from, to, fraction > 0.5f};
}

bool DrawList::IsVisible(const Rect& rect) const {
    return _builder->IsVisible(rect);
}

float DrawList::Opacity() const {
    return _builder->Now.Tint.A;
}

void DrawList::AddRect(const Rect& rect, const RectStyle& style) {
    // The test includes the shadow's reach, as a rectangle outside the clip can still cast a
    // shadow into it.
    if (rect.IsEmpty() || !IsVisible(rect.Grown(style.ShadowBlur + glm::length(style.ShadowOffset)))) return;
    const Rect bounds = _builder->Snap(rect);
    if (style.ShadowColor.A > 0) AddShadow(*_builder, bounds, style);

    Shape2d shape{.Bounds = bounds, .Radius = style.Radius};
    if (style.Fill2 && style.Direction == Gradient::Radial) {
        // The spot is half as large again as the rectangle and sits slightly above its centre: for
        // 100 by 40 it is 150 by 60, raised by 2.
        const Rect spot = Centered(bounds.Center() - Vec2{0, bounds.Height * 0.05f}, bounds.Size() * 1.5f);
        _builder->Add({.Bounds = bounds,
                       .Radius = style.Radius,
                       .Fill = style.Fill,
                       .Ground = *style.Fill2,
                       .Texture = {Mesh2d::anyPage, Atlas::glow},
                       .TextureBounds = spot});
    } else {
        shape.Fill = style.Fill;
        shape.FillEnd = style.Fill2;
        shape.Axis = style.Direction == Gradient::Horizontal ? 0 : 1;
    }
    if (style.BorderWidth > 0 && style.BorderColor.A > 0) {
        // A border is never thinner than a pixel, however small the scale.
        shape.BorderWidth = std::max(style.BorderWidth, 1 / _builder->Now.ToPixels.Scale());
        shape.Border = style.BorderColor;
    }
    // Only what is itself unfaded hides what lies under it. A middle that is drawn plain costs little, and cutting it
    // would send the rest through the costlier program. Snapping may move either edge by half a pixel.
    if (style.Hidden && _builder->Now.Tint.A >= 1 && !_builder->Now.IsAdditive && !_builder->HasPlainMiddle(shape)) {
        shape.Covered = style.Hidden->Grown(-1 / _builder->Now.ToPixels.Scale());
    }
    // After a radial fill, `shape` has no fill of its own and is added only for its border.
    if (shape.Fill.A > 0 || shape.FillEnd || shape.BorderWidth > 0) _builder->Add(shape);
}

void DrawList::AddPicture(const Rect& rect, const Picture& picture, const PictureStyle& style) {
    if (!IsVisible(rect)) return;
    Push();
    // This tint colours the backdrop and frame as well, while the picture's own tint is given to
    // its pixels alone.
    Tint(style.Tint);
    // Without a second colour, `AddRect` treats the radial direction as a plain fill.
    if (picture.Backdrop) AddRect(rect, {*picture.Backdrop, picture.Backdrop2, Gradient::Radial, style.Radius});
    if (picture.Type == Picture::Kind::Icon) {
        AddIcon(*_builder, rect, picture, picture.Tint);
    } else {
        AddBitmap(*_builder, _builder->Snap(rect), picture, picture.Tint, style.Radius);
    }
    if (picture.Frame) AddRect(rect, {.Radius = style.Radius, .BorderWidth = 2, .BorderColor = *picture.Frame});
    Pop();
}

void DrawList::AddText(Vec2 origin, const TextLayout& text, const TextPaint& paint) {
    // All outlines come before any fill, so that no letter's outline covers its neighbour. They
    // fade with the fill: 0.8 under a fill of 0.5 gives 0.4.
    if (paint.OutlineWidth > 0 && paint.OutlineColor.A > 0) {
        const Color outline = paint.OutlineColor.WithAlpha(paint.OutlineColor.A * paint.Fill.A);
        AddGlyphs(*_builder, origin, text, outline, paint.OutlineWidth);
    }
    AddGlyphs(*_builder, origin, text, paint.Fill, 0);
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    // Lays the line out level and then turns it about its start. From (0, 0) to (30, 40) with
    // width 4, the bar runs from -2 to 52, its round ends reaching past both points. Equal points
    // give a dot.
    const Rect bar = Rect{from.x, from.y, glm::distance(from, to), 0}.Grown(width / 2);
    Push();
    Rotate(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)), from);
    if (IsVisible(bar)) _builder->Add({.Bounds = bar, .Radius = width / 2, .Fill = color});
    Pop();
}

void DrawList::AddGlow(const Rect& rect, Color color) {
    if (IsVisible(rect)) AddSprite(*_builder, rect, {Mesh2d::anyPage, Atlas::glow}, color);
}

void DrawList::AddCustom(const Rect& rect, std::function<void(const CustomArea&)> draw) {
    if (!IsVisible(rect)) return;
    const DrawBuilder::State& state = _builder->Now;
    const Rect bounds = state.ToPixels.BoundsOf(rect);
    const PixelRect visible = ToPixelRect(bounds.Intersection(state.Cut.Clip));
    if (visible.Width == 0 || visible.Height == 0) return;
    // The function is stored in a batch of its own and not called here, so whatever it captures
    // must last until the mesh is drawn.
    _builder->Mesh.Batches.push_back({.Drawing = {{std::move(draw), ToPixelRect(bounds), visible, state.Tint.A}}});
}

// Refers to the builder's own mesh, which the next `Reset` empties.
const Mesh2d& DrawList::Geometry() const {
    return _builder->Mesh;
}

}  // namespace engine
