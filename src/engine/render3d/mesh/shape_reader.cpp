/*
 * Turns content elements into mesh faces and halos by walking their tree. Each element goes
 * through `AddCopies`, which takes in its paint, bone and repeats, and then `AddPlaced`, which
 * applies its own placement and goes on into a group or a part, or ends at `AddPrimitive`. The
 * `Context` travels by value down this path, so what an element changes reaches its descendants
 * but not its siblings.
 */
#include "engine/render3d/mesh/shape_reader.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/content/content_library.h"
#include "engine/content/layout_expander.h"
#include "engine/render3d/figure/skeleton.h"
#include "engine/render3d/mesh/primitives.h"
#include "engine/render3d/reading.h"

namespace engine {
namespace {

constexpr int MaxDepth = 24;
constexpr int MaxCopies = 256;
constexpr Vec3 AcrossX{-1, 1, 1};

/// The lowest and the highest y.
Vec2 HeightRange(const std::vector<Face>& faces) {
    // The range starts inverted, so that the first point sets both ends. Without faces it stays
    // inverted.
    Vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Face& face : faces) {
        for (const Vec3 point : face) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
    }
    return range;
}

}  // namespace

ShapeReader::ShapeReader(Mesh& mesh, Palette palette, const Skeleton* skeleton)
    : _mesh(mesh), _palette(std::move(palette)), _skeleton(skeleton) {}

// Works by exclusion: a tag that is neither a node's nor listed here counts as a shape, so an
// unknown one goes on to `PrimitiveFaces`.
bool ShapeReader::IsShape(const Element& element) {
    constexpr std::array<std::string_view, 6> otherData{"emit", "palette", "bone", "clip", "on", "costume"};
    return !IsNodeTag(element.Tag) && std::ranges::count(otherData, element.Tag) == 0;
}

void ShapeReader::Add(const Element& shape) {
    AddCopies(shape, {.Colors = &_palette});
}

void ShapeReader::AddChildren(const Element& holder) {
    for (const Element& child : holder.Children) {
        if (IsShape(child)) Add(child);
    }
}

// Replaces the frame instead of adding to it: the placements of the groups around are dropped, and
// the shape starts afresh on the bone. Only the mirroring is kept, by taking the opposite bone and
// a reflected frame.
void ShapeReader::MoveToBone(std::string_view name, Context& context) const {
    if (!_skeleton) return;
    context.Bone = _skeleton->Require(name);
    if (context.IsMirrored) context.Bone = _skeleton->Opposite(context.Bone);
    context.Frame = glm::scale(Mat4{1}, context.IsMirrored ? AcrossX : Vec3{1});
}

void ShapeReader::AddCopies(const Element& shape, Context context) {
    ReadingAt(shape, [&] {
        // Groups count towards the depth as well as parts, so honest nesting beyond 24 levels
        // throws too.
        if (++context.Depth > MaxDepth) throw ContentError("a part uses itself");
        if (const std::string* bone = shape.Find("bone")) MoveToBone(*bone, context);
        if (const std::string* color = shape.Find("color")) context.Paint = context.Colors->Resolve(*color);
        context.Glow = shape.Float("glow", context.Glow);
        context.Vary = shape.Float("vary", context.Vary);

        const int ring = shape.Int("ring");
        // A ring sets the number of copies unless `repeat` does: a ring of 6 gives six copies, 60
        // degrees apart. Zero or less still gives one.
        const int copies = std::clamp(shape.Int("repeat", ring), 1, MaxCopies);
        const Vec3 step = shape.GetVec3("step");
        const Vec3 twist = shape.GetVec3("twist", {0, ring > 0 ? 360.0f / ring : 0, 0});
        for (int side = shape.Bool("mirror") ? 2 : 1; side > 0; --side) {
            for (int i = 0; i < copies; ++i) {
                Context copy = context;
                // The step and twist come before the shape's own `at`, so a shape set off from the
                // centre is carried round the ring.
                copy.Frame *= Placement(step * static_cast<float>(i), twist * static_cast<float>(i), Vec3{1});
                AddPlaced(shape, copy);
            }
            // Prepares the second pass of `mirror`, reflected in x within the surrounding frame.
            // Flipping `IsMirrored` makes bones named further down change sides as well; the bone
            // here changes only if this element named it.
            context.Frame = glm::scale(context.Frame, AcrossX);
            context.IsMirrored = !context.IsMirrored;
            if (_skeleton && shape.Has("bone")) context.Bone = _skeleton->Opposite(context.Bone);
        }
        shape.Has("slot");
        // Has to follow the copies, since `AddPlaced` and `AddPrimitive` read further attributes
        // of the same element.
        RequireAllRead(shape);
    });
}

void ShapeReader::AddPlaced(const Element& shape, Context context) {
    const Mat4 placement = Placement(shape.GetVec3("at"), shape.GetVec3("turn"), shape.GetVec3("scale", Vec3{1}));
    if (shape.Tag == "use") {
        // A part that names its bone is placed on that bone, unless the use names another.
        const std::string* bone = World::Get<ContentLibrary>().Get("Part", shape.Text("part")).Find("bone");
        if (bone && !shape.Has("bone") && context.Bone == 0) MoveToBone(*bone, context);
    }
    // Must come after `MoveToBone`, which overwrites the frame and would wipe out this placement.
    context.Frame *= placement;
    if (shape.Tag == "use") return AddUse(shape, context);
    if (shape.Tag != "group") return AddPrimitive(shape, context);
    for (const Element& child : shape.Children) AddCopies(child, context);
}

void ShapeReader::AddUse(const Element& use, Context context) {
    const Element& part = World::Get<ContentLibrary>().Get("Part", use.Text("part"));
    // The part gets its own copy of the colors, so recoloring stays inside this use. The copy
    // outlives the calls below, which hold a pointer to it.
    Palette colors = *context.Colors;
    colors.AddDefaultsFrom(part);
    // Each value is resolved against the colors as they stand, so a pair can build on the ones
    // before it.
    for (const auto& [name, value] : ReadPairs(use, "recolor")) colors.Set(name, colors.Resolve(value).ToHex());
    context.Colors = &colors;
    for (const Element& child : part.Children) {
        if (IsShape(child)) AddCopies(child, context);
    }
}

void ShapeReader::AddPrimitive(const Element& shape, const Context& context) {
    // The bone's size is applied last, in the space of the bone, and so stretches the placement as
    // well as the shape.
    const Mat4 frame = glm::scale(Mat4{1}, _skeleton ? _skeleton->Bones()[context.Bone].Size : Vec3{1}) * context.Frame;
    // A reflection turns the faces inside out, and reversing their corners puts that right. Two
    // reflections cancel out, which the determinant shows and a mirror flag alone would not, as a
    // negative `scale` reflects too.
    const bool isInsideOut = glm::determinant(frame) < 0;
    const Color top = shape.Has("top") ? context.Colors->Resolve(shape.Text("top")) : context.Paint;
    std::vector<Face> faces = PrimitiveFaces(shape);
    const Vec2 range = HeightRange(faces);
    std::vector<Vec3> colors;
    for (Face& face : faces) {
        if (isInsideOut) std::ranges::reverse(face);
        // The shade hangs on the face's corners and the shape's position, so it is the same at
        // every reading but differs between copies. With `Vary` 0.2, a hash of 0.75 gives 1.1.
        const float brightness =
            1 + context.Vary * (HashOf(face[0] + face[1] * 2.0f + face[2] * 3.0f + Vec3{frame[3]}) * 2 - 1);
        colors.clear();
        for (Vec3& point : face) {
            // Measured before the point is transformed, so the gradient turns with the shape. The
            // lower bound avoids dividing by zero for a flat shape, which then takes `Paint`
            // throughout.
            const float height = (point.y - range.x) / std::max(range.y - range.x, 1e-4f);
            colors.push_back(glm::mix(Rgb(context.Paint), Rgb(top), height) * brightness);
            point = TransformPoint(frame, point);
        }
        _mesh.AddFace(face, colors, context.Glow, context.Bone);
    }
    if (const float radius = shape.Float("halo"); radius > 0) {
        _mesh.Halos.push_back({Vec3{frame[3]}, radius * glm::length(Vec3{frame[0]}), context.Paint, context.Bone});
    }
}

}  // namespace engine
