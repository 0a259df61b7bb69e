/*
 * Paints a still picture of a figure that stands on no node. The model is posed by at most one
 * clip, then its vertices or its face sphere give the subject, and the camera is set back just far
 * enough to fit that. The draw must be complete before it is measured and is moved into the frame
 * afterwards. A model without vertices returns early, since there would be nothing to measure.
 */
#include "engine/render3d/figure/portrait.h"

#include <limits>

#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/view/world_frame.h"
#include "engine/render3d/world_renderer.h"

namespace engine {
namespace {

enum class Framing { Head, Bust, Full };

// The full vertical angle in degrees; camera distance and projection must share it, or the subject
// no longer fits.
constexpr float FieldOfView = 18;

/// The middle, and half the width and the height, of what should fill the picture.
struct Subject {
    Vec3 Center;
    Vec2 Half;
};

Subject WholeOf(const MeshDraw& draw) {
    Vec3 low{std::numeric_limits<float>::max()}, high = -low;
    for (const MeshVertex& vertex : draw.Model->Vertices) {
        const Vec3 point = TransformPoint(draw.Instance.ToWorld * draw.Bones[vertex.Bone], vertex.Position);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Half the extent would be 0.5, so 0.58 leaves a margin: a figure 2 high gets a half height of
    // 1.16.
    return {(low + high) / 2.0f, Vec2{high - low} * 0.58f};
}

Subject SubjectOf(const FigureModel& model, const MeshDraw& draw, Framing framing) {
    if (framing == Framing::Full || model.FaceRadius <= 0) return WholeOf(draw);
    const Mat4 frame = draw.Instance.ToWorld * draw.Bones[model.FaceBone];
    const Vec3 face = TransformPoint(frame, model.FaceCenter);
    const float radius = model.FaceRadius * glm::length(Vec3{frame[0]});
    if (framing == Framing::Head) return {face, Vec2{radius * 1.15f}};
    // With radius 0.1 the centre lies 0.02 below the face, and the picture reaches 0.165 above and
    // below that.
    return {face - Vec3{0, radius * 0.2f, 0}, Vec2{1.3f, 1.65f} * radius};
}

}  // namespace

Bitmap PaintPortrait(const Element& picture, int width, int height) {
    const auto model = World::Get<ModelLibrary>().FigureOf({picture.Text("figure"), picture.Int("costume")});
    if (model->GetMesh()->Vertices.empty()) return {width, height};

    std::vector<BonePose> poses(model->Bones.Bones().size());
    if (const auto clip = model->Clips.find(picture.Text("clip", "idle")); clip != model->Clips.end()) {
        NamedPoses named;
        clip->second->Sample(picture.Float("time"), &model->Bones, named);
        model->Bones.Assign(named, poses);
    }
    const Color rim = model->Rim.A > 0 ? model->Rim : Color{1, 0.95f, 0.85f, 0.18f};
    MeshDraw draw{model->GetMesh(),
                  {.ToWorld = Placement(Vec3{0}, {0, picture.Float("turn", 22), 0}, Vec3{1}), .Rim = rim},
                  model->Bones.Frames(poses)};

    const Subject subject = SubjectOf(*model, draw, picture.Choice("framing", {"head", "bust", "full"}, Framing::Bust));
    const Vec2 size{width, height};
    // The tighter side decides: halves of 0.5 by 0.4 in a picture 100 wide and 200 high give
    // max(0.4, 1.0) = 1.0.
    const float halfHeight = std::max(subject.Half.y, subject.Half.x * size.y / size.x);
    const Quat rotation = FromEuler({6, 180, 0});
    // The camera looks along its own +z, which the half turn points back at the figure's front. A
    // half height of 1 puts it about 6.3 away.
    const Vec3 eye = subject.Center - rotation * Vec3{0, 0, halfHeight / std::tan(glm::radians(FieldOfView / 2))};

    WorldFrame frame;
    frame.View = Projection::Perspective(eye, rotation, FieldOfView, {0, 0, size.x, size.y});
    frame.Add(std::move(draw));
    return World::Get<WorldRenderer>().Photograph(frame, width, height);
}

}  // namespace engine
