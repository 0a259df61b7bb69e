/*
 * Joins a shared model with this figure's own poses, and uses the resulting bone frames both to
 * place attached nodes and to draw. A change of key, costume or slot ends in Show, which fetches
 * the model for the new look and puts all poses back to rest. Until a figure is shown there is no
 * model, and nothing is drawn.
 */
#include "engine/render3d/figure/figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render3d/figure/figure_model.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {

void Figure::Configure(const Attributes& attributes) {
    Drawable::Configure(attributes);
    const int costume = attributes.Int("costume");
    if (attributes.Has("figure")) Show(attributes.Text("figure"), costume);
}

void Figure::Show(std::string key, int costume) {
    // This comes first, so that if the look cannot be built, the key, costume, model and poses
    // stay as they were.
    _model = World::Get<ModelLibrary>().FigureOf({key, costume, _hiddenSlots});
    _key = std::move(key);
    _costume = costume;
    Poses.assign(_model->Bones.Bones().size(), {});
}

void Figure::SetCostume(int costume) {
    if (_model) Show(_key, costume);
}

// Hidden slots outlast a change of figure or costume, and are remembered even before the first
// Show.
void Figure::SetSlotVisible(const std::string& slot, bool isVisible) {
    if (isVisible) {
        _hiddenSlots.erase(slot);
    } else {
        _hiddenSlots.insert(slot);
    }
    SetCostume(_costume);
}

int Figure::CostumeCount() const {
    return _model ? _model->CostumeCount : 0;
}

float Figure::Height() const {
    return _model ? _model->Height() : 0;
}

Node& Figure::Attachment(std::string_view bone) {
    for (const Handle<Node>& known : _attachments) {
        if (known && known->Name == bone) return *known;
    }
    Node& node = GetNode().AddChild(std::string{bone});
    _attachments.emplace_back(node);
    OnLateFrame();
    return node;
}

std::vector<Mat4> Figure::BoneFrames() const {
    std::vector<Mat4> frames = _model->Bones.Frames(Poses);
    for (Mat4& frame : frames) frame = glm::scale(Mat4{1}, Vec3{_model->Scale}) * frame;
    return frames;
}

void Figure::OnLateFrame() {
    if (_attachments.empty() || !_model) return;
    const std::vector<Mat4> frames = BoneFrames();
    for (const Handle<Node>& node : _attachments) {
        // The bone is looked up by name each time, since another model may order its bones
        // differently.
        const int bone = node ? _model->Bones.Find(node->Name) : -1;
        if (bone < 0) continue;
        const Mat4& frame = frames[bone];
        node->LocalPosition = Vec3{frame[3]};
        // A bone scaled to nothing has no axes to normalize, and a mirrored one is no pure
        // rotation, so the node keeps its last rotation.
        if (glm::determinant(frame) <= 0) continue;
        const auto axis = [&](int index) { return glm::normalize(Vec3{frame[index]}); };
        node->LocalRotation = glm::normalize(glm::quat_cast(glm::mat3{axis(0), axis(1), axis(2)}));
    }
}

void Figure::Submit(WorldFrame& frame) {
    if (!_model) return;
    const Mat4 toWorld = GetNode().WorldMatrix();
    const BonePose root = Poses.empty() ? BonePose{} : Poses.front();
    const Color tint = Tint.WithAlpha(Tint.A * _model->Opacity * root.Opacity);
    if (tint.A <= 0) return;
    frame.Add({_model->GetMesh(), {toWorld, tint, Overlay, Rim.A > 0 ? Rim : _model->Rim}, BoneFrames()});

    // The root's upward move is left out, so the shadow stays at the node's height while the
    // figure jumps.
    const Vec3 feet = TransformPoint(toWorld, root.Move * Vec3{1, 0, 1} * _model->Scale);
    const float radius = _model->ShadowRadius * _model->Scale * root.Scale.x * glm::length(Vec3{toWorld[0]});
    if (radius > 0) frame.AddShadow(feet, radius, tint.A);
}

}  // namespace engine
