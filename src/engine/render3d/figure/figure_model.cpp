/*
 * Builds figures, controllers and meshes from content and keeps them, so that equal requests share
 * one object. A figure is put together from layers, the rig's first and the costume last, each
 * adding to or replacing what is there. The settings come after them, because they look up colours
 * and bones. The mesh waits until it is asked for, which measuring the height may also do.
 */
#include "engine/render3d/figure/figure_model.h"

#include <fmt/format.h>

#include "engine/content/content_library.h"
#include "engine/content/layout_expander.h"
#include "engine/render3d/figure/animator_controller.h"
#include "engine/render3d/mesh/shape_reader.h"
#include "engine/render3d/reading.h"

namespace engine {
namespace {

/// A text that is the same for two elements exactly when their data children are.
std::string Contents(const Element& holder) {
    std::string text;
    for (const Element& child : holder.Children) {
        if (IsNodeTag(child.Tag)) continue;
        text += '<' + child.Tag;
        for (const auto& entry : child.Entries()) text += ' ' + entry.Name + '=' + entry.Value;
        text += Contents(child) + '>';
    }
    return text;
}

}  // namespace

FigureModel::FigureModel(const FigureLook& look) {
    std::vector<const Element*> layers = Lineage("Figure", look.Key);
    const Element& figure = *layers.back();
    ReadingAt(figure, [&] {
        for (const Element& child : figure.Children) {
            // The count starts at 1, so the first costume child is costume 1. With two of them it
            // ends at 3, and asking for costume 5 adds no layer.
            if (child.Tag == "costume" && CostumeCount++ == look.Costume) layers.push_back(&child);
        }
        // The costume is already among the layers here, so it has a say in which rig is used.
        const std::vector<const Element*> rigs = Lineage("Rig", MergedAttributes(layers).Text("rig"));
        layers.insert(layers.begin(), rigs.begin(), rigs.end());
        for (const Element* layer : layers) Dress(*layer);
        // This follows the last layer, so that none can fill a hidden slot again.
        std::erase_if(_pieces, [&](const Piece& piece) { return look.HiddenSlots.contains(piece.Slot); });

        Attributes settings = MergedAttributes(layers);
        // These have been used above and are no settings; left in, they would reach the final
        // check of ReadSettings unread.
        for (const char* name : {"rig", "parts", "without", "clips"}) settings.Remove(name);
        ReadSettings(settings);
    });
}

void FigureModel::Dress(const Element& layer) {
    _palette.AddFrom(layer);
    // Slots are emptied before the parts are put on, so one layer can clear a slot and fill it
    // anew.
    for (const std::string& slot : layer.Words("without")) {
        std::erase_if(_pieces, [&](const Piece& piece) { return piece.Slot == slot; });
    }
    for (const std::string& key : layer.Words("parts")) {
        Element use{"use", {{"part", key}}};
        use.Origin = layer.Origin;
        Wear(std::move(use));
    }
    for (const Element& child : layer.Children) {
        if (child.Tag == "bone") Bones.Read(child);
        if (ShapeReader::IsShape(child)) Wear(child);
    }
    ReadClips(layer, Clips);
    for (const auto& [name, standIn] : ReadPairs(layer, "clips")) {
        if (!Clips.contains(standIn)) throw ContentError(fmt::format("there is no clip '{}'", standIn));
        Clips[name] = Clips.at(standIn);
    }
}

void FigureModel::Wear(Element shape) {
    const Element* part = shape.Tag == "use" ? &World::Get<ContentLibrary>().Get("Part", shape.Text("part")) : nullptr;
    const std::string slot = shape.Text("slot", part ? part->Text("slot") : "");
    // A slot holds only its latest piece, while pieces without a slot pile up.
    if (!slot.empty()) std::erase_if(_pieces, [&](const Piece& piece) { return piece.Slot == slot; });
    _pieces.push_back({slot, std::move(shape)});
}

void FigureModel::ReadSettings(const Attributes& settings) {
    Scale = settings.Float("scale", 1);
    Opacity = settings.Float("opacity", 1);
    ShadowRadius = settings.Float("shadow", 0.42f);
    Rim = _palette.Resolve(settings.Text("rim", "#00000000"));
    FaceBone = Bones.Require(settings.Text("faceBone", "root"));
    FaceCenter = settings.GetVec3("faceAt");
    FaceRadius = settings.Float("faceRadius");
    // The scale goes in here because Height returns a positive value as it is: 1.8 at scale 2
    // gives 3.6.
    _height = settings.Float("height") * Scale;
    RequireAllRead(settings);
}

const std::shared_ptr<const Mesh>& FigureModel::GetMesh() const {
    if (_mesh) return _mesh;
    // If a shape throws below, this empty mesh stays in place and later calls return it.
    _mesh = std::make_shared<Mesh>();
    Mesh mesh;
    ShapeReader reader{mesh, _palette, &Bones};
    for (const Piece& piece : _pieces) reader.Add(piece.Shape);
    return _mesh = std::make_shared<Mesh>(std::move(mesh));
}

float FigureModel::Height() const {
    if (_height > 0) return _height;
    const std::vector<Mat4> frames = Bones.Frames();
    for (const MeshVertex& vertex : GetMesh()->Vertices) {
        // Vertices are stored in the space of their bone, so each needs that bone's rest frame
        // before its height counts.
        _height = std::max(_height, TransformPoint(frames[vertex.Bone], vertex.Position).y * Scale);
    }
    return _height;
}

std::shared_ptr<const FigureModel> ModelLibrary::FigureOf(const FigureLook& look) {
    // If building throws, the entry stays null and the next call tries again.
    std::shared_ptr<const FigureModel>& model = _figures[look];
    if (!model) model = std::make_shared<FigureModel>(look);
    return model;
}

std::shared_ptr<const AnimatorController> ModelLibrary::ControllerOf(std::string_view key) {
    std::shared_ptr<const AnimatorController>& controller = _controllers[std::string{key}];
    if (!controller) controller = std::make_shared<AnimatorController>(key);
    return controller;
}

std::shared_ptr<const Mesh> ModelLibrary::MeshOf(const Element& holder) {
    std::shared_ptr<const Mesh>& known = _meshes[Contents(holder)];
    if (known) return known;
    known = std::make_shared<Mesh>();
    Palette palette;
    palette.AddFrom(holder);
    Mesh mesh;
    ShapeReader reader{mesh, std::move(palette)};
    reader.AddChildren(holder);
    return known = std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace engine
