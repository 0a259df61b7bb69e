#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render3d/view/world_frame.h"

namespace engine {

/// Draws lit meshes. Light and fog are worked out for each vertex, which leaves the fragments almost free.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();

    /// Also frees what it holds for meshes that have gone.
    void Begin(const Projection& view, const Atmosphere& air, float floor);
    /// Frees what it holds for meshes that have gone.
    void Prune();
    /// Neighbours that are the same rigid mesh share a draw call. Back faces must be culled: of a jointed mesh, the
    /// triangles that clearly face away are not even handed over.
    void Draw(std::span<const MeshDraw> draws);

private:
    struct Uploaded;

    /// Where a jointed draw's facing triangles lie among `_facing`.
    struct FacingPart {
        size_t First = 0;
        size_t Count = 0;
    };

    Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);
    static void AttachVertices(gl::VertexArray& array, const gl::Buffer& vertices);
    /// A figure's bones with its placement, in `_bones`.
    void PlaceBones(const MeshDraw& draw);
    /// Finds the facing triangles of every jointed draw, and hands them all over at once, since a software rasteriser
    /// makes new room for a buffer each time that it is filled.
    void SelectFacing(std::span<const MeshDraw> draws);

    gl::Program _rigid;
    gl::Program _jointed;
    gl::Program _lightMapped;
    gl::Buffer _instances;
    Mat4 _worldToClip{1};
    /// A figure's bones with its placement.
    std::vector<Mat4> _bones;
    /// The indices of the jointed meshes' triangles that face the eye, for each draw in turn.
    std::vector<uint32_t> _facing;
    std::vector<FacingPart> _facingParts;
    gl::Buffer _facingIndices{gl::Buffer::Kind::Indices};
    /// Triangles drawn since the last flush.
    size_t _unflushed = 0;
    std::map<std::weak_ptr<const Mesh>, std::unique_ptr<Uploaded>, std::owner_less<>> _uploads;
};

}  // namespace engine
