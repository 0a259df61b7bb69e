#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render3d/figure/clip.h"
#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/mesh/palette.h"
#include "engine/scene/world.h"

namespace engine {

struct AnimatorController;

/// Which `<Figure>` to show, and how it is dressed.
struct FigureLook {
    std::string Key;
    /// A number that the figure has no costume for shows costume 0.
    int Costume = 0;
    std::set<std::string> HiddenSlots;

    bool operator<(const FigureLook& other) const {
        return std::tie(Key, Costume, HiddenSlots) < std::tie(other.Key, other.Costume, other.HiddenSlots);
    }
};

/// A figure in one look, with its rig, bases and costume worked in. Shared by everything that shows it.
class FigureModel {
public:
    /// Throws `ContentError`.
    explicit FigureModel(const FigureLook& look);

    Skeleton Bones;
    AnimationClips Clips;
    /// The look's own, costume 0 included.
    int CostumeCount = 1;
    float Scale = 1;
    float Opacity = 1;
    float ShadowRadius = 0;
    Color Rim;
    /// What a portrait of the face frames: a sphere, in the space of a bone.
    int FaceBone = 0;
    Vec3 FaceCenter{0};
    float FaceRadius = 0;

    /// Built on first use, since a figure that is never drawn needs none. Throws `ContentError` once, then is empty.
    const std::shared_ptr<const Mesh>& GetMesh() const;
    /// The top of the figure at rest, `Scale` included.
    float Height() const;

private:
    struct Piece {
        std::string Slot;
        Element Shape;
    };

    void Dress(const Element& layer);
    void Wear(Element shape);
    void ReadSettings(const Attributes& settings);

    std::vector<Piece> _pieces;
    Palette _palette;
    mutable float _height = 0;
    mutable std::shared_ptr<const Mesh> _mesh;
};

/// The figures and meshes that have been built in this world.
class ModelLibrary : public Service {
public:
    std::shared_ptr<const FigureModel> FigureOf(const FigureLook& look);
    std::shared_ptr<const AnimatorController> ControllerOf(std::string_view key);
    /// The shapes inside an element; equal ones give the same mesh. Throws `ContentError` once, then is empty.
    std::shared_ptr<const Mesh> MeshOf(const Element& holder);

private:
    std::map<FigureLook, std::shared_ptr<const FigureModel>> _figures;
    std::map<std::string, std::shared_ptr<const AnimatorController>> _controllers;
    std::map<std::string, std::shared_ptr<const Mesh>> _meshes;
};

}  // namespace engine
