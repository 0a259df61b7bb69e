/*
 * Gathers the meshes, glows and shadows of one view as plain lists for a painter. Halos and
 * shadows become sprites here, while `Extent` tells the renderer how much of the picture a mesh
 * can touch. `View` must be set before meshes are added, since halos are turned to face it.
 */
#include "engine/render3d/view/world_frame.h"

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/particles/sprite_sheet.h"

namespace engine {

void WorldFrame::Add(MeshDraw draw) {
    // Must come first, because the next line moves the mesh's contents away.
    AddHalos(draw);
    Meshes.push_back(std::move(draw));
}

void WorldFrame::AddHalos(const MeshDraw& draw) {
    const Mat4& toWorld = draw.Instance.ToWorld;
    for (const Halo& halo : draw.Model->Halos) {
        const Mat4 frame = draw.Bones.empty() ? toWorld : toWorld * draw.Bones[halo.Bone];
        // Takes the scale from the x axis alone, so an unevenly scaled node still gets a round
        // halo.
        const float radius = halo.Radius * glm::length(Vec3{frame[0]});
        const Vec3 center = TransformPoint(frame, halo.Position);
        // Brought forward, so that the shape that glows does not cut it.
        const Vec3 front = MoveTowards(center, View.Eye, radius / 2);
        const Color tint = halo.Tint * draw.Instance.Tint * Color::White.WithAlpha(0.7f);
        Sprites.push_back({front, View.Right * radius, View.Up * radius, tint, 0.85f, SpriteSheet::Glow});
    }
}

void WorldFrame::AddShadow(Vec3 center, float radius, float opacity) {
    // Lifted a little so that the shadow does not flicker against the floor at the same depth.
    constexpr Vec3 ClearOfTheFloor{0, 0.04f, 0};
    const Color tint{0.03f, 0.04f, 0.1f, 0.5f * opacity};
    Shadows.push_back({center + ClearOfTheFloor, {radius, 0, 0}, {0, 0, -radius}, tint, 0, SpriteSheet::Shadow});
}

std::pair<Vec2, Vec2> MeshDraw::Extent(const Mat4& worldToClip) const {
    const Mat4 meshToClip = worldToClip * Instance.ToWorld;
    // Starts out of order, so a model without bounds covers nothing.
    Vec2 lowest{1};
    Vec2 highest{-1};
    for (size_t bone = 0; bone < Model->Bounds.size(); ++bone) {
        const Mat4 toClip = Bones.empty() ? meshToClip : meshToClip * Bones[bone];
        const auto& box = Model->Bounds[bone];
        for (int corner = 0; corner < 8; ++corner) {
            // The bits choose between the box's two corners: 6 takes x from the first, y and z
            // from the second.
            const Vec4 clip = toClip * Vec4{box[corner & 1].x, box[corner >> 1 & 1].y, box[corner >> 2].z, 1};
            // A corner level with or behind the eye has no usable position, so the whole view is
            // assumed.
            if (!(clip.w > 1e-4f)) return {Vec2{-1}, Vec2{1}};
            lowest = glm::min(lowest, Vec2{clip} / clip.w);
            highest = glm::max(highest, Vec2{clip} / clip.w);
        }
    }
    // A box wholly off the left, from -3 to -2, shrinks to zero width at -1, which the renderer
    // skips.
    return {glm::clamp(lowest, -1.0f, 1.0f), glm::clamp(highest, -1.0f, 1.0f)};
}

Atmosphere WorldFrame::FinalAir() const {
    Atmosphere air = Air;
    // Works on a copy, so asking again does not blend the moods in twice.
    for (const auto& [mood, share] : Moods) air.BlendTowards(mood, share);
    return air;
}

}  // namespace engine
