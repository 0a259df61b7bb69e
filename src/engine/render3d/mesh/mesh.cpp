/*
 * Builds flat-shaded meshes on the CPU. AddFace and Append both pass their vertices through
 * AddVertex, which keeps the bone boxes in step with them; normals and colours are packed into
 * bytes on the way in.
 */
#include "engine/render3d/mesh/mesh.h"

#include <cmath>

namespace engine {

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(FromEuler(degrees));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

float HashOf(Vec3 point) {
    uint32_t hash = 0x9e3779b9;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to steps of 1/512 lets points that differ only by a tiny error mostly hash
        // alike.
        hash = (hash ^ static_cast<uint32_t>(std::lround(point[axis] * 512))) * 0x85ebca6b;
        hash ^= hash >> 15;
    }
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(hash * 0xc2b2ae35 >> 8) / (1 << 24);
}

void MeshVertex::SetNormal(Vec3 normal) {
    const float length = glm::length(normal);
    const Vec3 scaled = length > 0 ? normal * (127 / length) : Vec3{0, 127, 0};
    // The cast cuts off fractions, so the extra half rounds: -127 becomes 1, 0 becomes 128 and 127
    // becomes 255.
    for (int axis = 0; axis < 3; ++axis) PackedNormal[axis] = static_cast<uint8_t>(scaled[axis] + 128.5f);
}

void MeshVertex::SetColor(Vec3 color) {
    const Vec3 scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int channel = 0; channel < 3; ++channel) PackedColor[channel] = static_cast<uint8_t>(scaled[channel]);
}

void Mesh::AddVertex(const MeshVertex& vertex) {
    Vertices.push_back(vertex);
    // Boxes start as a point at the origin, also for bones that are skipped over: bone 3 in an
    // empty mesh makes four.
    if (Bounds.size() <= vertex.Bone) Bounds.resize(vertex.Bone + 1, {Vec3{0}, Vec3{0}});
    auto& [low, high] = Bounds[vertex.Bone];
    low = glm::min(low, vertex.Position);
    high = glm::max(high, vertex.Position);
}

void Mesh::AddFace(const Face& face, std::span<const Vec3> colors, float glow, int bone) {
    Vec3 normal{0};
    // The sum over the fan is twice the area along the normal, so a straight first corner does no
    // harm.
    for (size_t i = 2; i < face.size(); ++i) normal += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    if (glm::length(normal) < 1e-8f) return;

    MeshVertex vertex;
    vertex.SetNormal(normal);
    vertex.Bone = static_cast<uint8_t>(bone);
    vertex.Glow = static_cast<uint8_t>(std::clamp(glow, 0.0f, 1.0f) * 255);
    const auto first = static_cast<uint32_t>(Vertices.size());
    for (uint32_t i = 0; i < face.size(); ++i) {
        vertex.Position = face[i];
        vertex.SetColor(colors[i]);
        AddVertex(vertex);
        if (i >= 2) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    }
}

// Glow and bones are copied unchanged, but the other mesh's light map is left behind.
void Mesh::Append(const Mesh& other, const Mat4& placement, Vec3 tint) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    const glm::mat3 turn{placement};
    for (MeshVertex vertex : other.Vertices) {
        vertex.Position = TransformPoint(placement, vertex.Position);
        vertex.SetNormal(turn * vertex.Normal());
        vertex.SetColor(vertex.GetColor() * tint);
        AddVertex(vertex);
    }
    for (const uint32_t index : other.Indices) Indices.push_back(first + index);
    for (Halo halo : other.Halos) {
        halo.Position = TransformPoint(placement, halo.Position);
        halo.Radius *= glm::length(turn[0]);
        Halos.push_back(halo);
    }
}

}  // namespace engine
