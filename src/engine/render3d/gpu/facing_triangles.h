#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Mesh;

/// The triangles of a jointed mesh, kept so that those turned clearly away from the eye can be left out before they are
/// drawn. Back faces are culled anyway, but only after every corner of them has been lit and placed, which on a
/// software rasteriser is most of what a figure costs.
class FacingTriangles {
public:
    explicit FacingTriangles(const Mesh& mesh);

    /// Adds to `indices` those of `mesh`, the one that this was made from, in their order, without the triangles that
    /// face away from the eye. A triangle that is near to edge-on, or that may reach behind the eye, is kept, for the
    /// GPU to decide. `bones` place the mesh's bones in the world.
    void Select(const Mesh& mesh, const Mat4& worldToClip, std::span<const Mat4> bones,
                std::vector<uint32_t>& indices) const;

private:
    struct Triangle {
        /// Its first corner, and the unit normal of its winding, both in the space of its bone.
        Vec3 Corner{0};
        Vec3 Normal{0};
        /// None if its corners follow different bones.
        int Bone = -1;
    };

    std::vector<Triangle> _triangles;
};

}  // namespace engine
