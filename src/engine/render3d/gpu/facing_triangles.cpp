#include "engine/render3d/gpu/facing_triangles.h"

#include <cmath>

#include "engine/render3d/mesh/mesh.h"

namespace engine {
namespace {

/// A triangle turned from the eye by less than about half a degree is kept: the GPU, which rounds its corners to
/// fractions of a pixel, may find it facing.
constexpr float EdgeOn = 0.01f;
/// Clip space's w for a point that is surely in front of the eye.
constexpr float InFront = 1e-3f;

/// The homogeneous point of the eye: where clip space's x, y and w all vanish. For a flat projection it lies at
/// infinity, and w is 0.
Vec4 EyeOf(const Mat4& worldToClip) {
    const glm::mat4 rows = glm::transpose(worldToClip);
    Vec4 eye;
    for (int axis = 0; axis < 4; ++axis) {
        Mat4 with = glm::transpose(Mat4{rows[0], rows[1], rows[3], Vec4{0}});
        with[axis][3] = 1;
        eye[axis] = glm::determinant(with);
    }
    return eye;
}

bool IsInFront(const Mat4& boneToClip, const std::array<Vec3, 2>& box) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{box[corner & 1].x, box[(corner >> 1) & 1].y, box[corner >> 2].z};
        if (!((boneToClip * Vec4{point, 1}).w > InFront)) return false;
    }
    return true;
}

}  // namespace

FacingTriangles::FacingTriangles(const Mesh& mesh) {
    for (size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        Triangle triangle;
        const MeshVertex* corners[3];
        for (int i = 0; i < 3; ++i) corners[i] = &mesh.Vertices.at(mesh.Indices[first + i]);
        const Vec3 winding =
            glm::cross(corners[1]->Position - corners[0]->Position, corners[2]->Position - corners[0]->Position);
        const float length = glm::length(winding);
        if (corners[0]->Bone == corners[1]->Bone && corners[0]->Bone == corners[2]->Bone && length > 0) {
            triangle.Bone = corners[0]->Bone;
            triangle.Corner = corners[0]->Position;
            triangle.Normal = winding / length;
        }
        _triangles.push_back(triangle);
    }
}

void FacingTriangles::Select(const Mesh& mesh, const Mat4& worldToClip, std::span<const Mat4> bones,
                             std::vector<uint32_t>& indices) const {
    // Whether a triangle's corners turn anticlockwise on the screen is the sign of one determinant: of its corners and
    // the eye, as homogeneous points. A map from a bone's space multiplies that by its own determinant, so each
    // triangle is tested where it was made, against the eye brought there.
    struct Eye {
        Vec4 Point{0};
        float Side = 0;
    };
    const Vec4 eye = EyeOf(worldToClip);
    std::vector<Eye> eyes(bones.size());
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const float turn = glm::determinant(glm::mat3{bones[bone]});
        if (bone >= mesh.Bounds.size() || !std::isfinite(turn) || turn == 0) continue;
        if (!IsInFront(worldToClip * bones[bone], mesh.Bounds[bone])) continue;
        eyes[bone] = {glm::inverse(bones[bone]) * eye, turn > 0 ? 1.0f : -1.0f};
    }

    for (size_t i = 0; i < _triangles.size(); ++i) {
        const Triangle& triangle = _triangles[i];
        if (triangle.Bone >= 0 && static_cast<size_t>(triangle.Bone) < eyes.size()) {
            const auto& [point, side] = eyes[triangle.Bone];
            const Vec3 toEye = Vec3{point} - point.w * triangle.Corner;
            // A bone left without an eye has no side, and keeps all.
            const float away = side * glm::dot(triangle.Normal, toEye);
            if (away > 0 && away * away > EdgeOn * EdgeOn * glm::dot(toEye, toEye)) continue;
        }
        indices.insert(indices.end(), mesh.Indices.begin() + 3 * i, mesh.Indices.begin() + 3 * i + 3);
    }
}

}  // namespace engine
