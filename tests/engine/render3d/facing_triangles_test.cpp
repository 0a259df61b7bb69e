/*
 * Checks that FacingTriangles drops only triangles that are seen from behind, and drops enough of
 * them to be worth it. The test works out each triangle's turn on the screen by itself with
 * AreaOnScreen and compares that with what Select kept. It does so for several cameras and bone
 * poses, among them ones where the side cannot be told.
 */
#include "engine/render3d/gpu/facing_triangles.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <random>
#include <set>

#include "engine/render3d/mesh/mesh.h"

namespace engine {
namespace {

/// Triangles turned every way, on three bones.
Mesh Scattered() {
    Mesh mesh;
    // A fixed seed gives the same triangles on every run, so a failure can be repeated.
    std::mt19937 random{7};
    std::uniform_real_distribution<float> place{-1, 1};
    const Vec3 colors[3]{Vec3{1}, Vec3{1}, Vec3{1}};
    for (int i = 0; i < 600; ++i) {
        const Vec3 center{place(random), place(random), place(random)};
        Face face;
        for (int corner = 0; corner < 3; ++corner)
            face.push_back(center + 0.3f * Vec3{place(random), place(random), place(random)});
        // Each triangle hangs on a single bone, so the test may later take the bone from its first
        // corner.
        mesh.AddFace(face, colors, 0, i % 3);
    }
    return mesh;
}

/// Twice the area of the triangle on the screen, anticlockwise positive as GL counts a front face; nothing if a corner
/// is not in front of the eye.
std::optional<float> AreaOnScreen(const Mat4& toClip, const Mesh& mesh, size_t first) {
    Vec2 corners[3];
    for (int i = 0; i < 3; ++i) {
        const MeshVertex& vertex = mesh.Vertices[mesh.Indices[first + i]];
        const Vec4 clip = toClip * Vec4{vertex.Position, 1};
        // Dividing by a negative w would flip the corner across the screen, and the sign of the
        // area would mean nothing.
        if (clip.w <= 0) return std::nullopt;
        corners[i] = Vec2{clip} / clip.w;
    }
    const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
    // For the corners (0, 0), (1, 0), (0, 1) this gives 1; with the last two swapped it gives -1.
    return a.x * b.y - a.y * b.x;
}

TEST(FacingTrianglesTest, LeavesOutOnlyWhatTheScreenShowsFromBehind) {
    const Mesh mesh = Scattered();
    const FacingTriangles facing{mesh};
    const Mat4 perspective = glm::perspective(glm::radians(40.0f), 16 / 9.0f, 0.3f, 600.0f) *
                             glm::lookAt(Vec3{1, 3, 7}, Vec3{0}, Vec3{0, 1, 0});
    const Mat4 flat = glm::ortho(-4.0f, 4.0f, -3.0f, 3.0f, -50.0f, 50.0f);
    const Mat4 turned = glm::rotate(glm::translate(Mat4{1}, Vec3{0.5f, 0, -1}), 1.1f, glm::normalize(Vec3{1, 2, 3}));
    // One negative scale reverses the order of the corners on the screen, so front and back change
    // places.
    const Mat4 mirrored = glm::scale(turned, Vec3{-1, 1, 1});
    const Mat4 stretched = glm::scale(glm::rotate(Mat4{1}, 2.5f, Vec3{0, 1, 0}), Vec3{0.4f, 2, 1.3f});
    // Reaches behind the eye, where the screen's turn no longer tells the side.
    const Mat4 behind = glm::translate(Mat4{1}, Vec3{1, 3, 7.5f});
    // All corners fall on one point and the area is 0, which is not behind, so nothing on this
    // bone may be dropped.
    const Mat4 shrunk = glm::scale(Mat4{1}, Vec3{0});

    struct Case {
        const char* Name;
        Mat4 ToClip;
        std::array<Mat4, 3> Bones;
        /// Whether all that it keeps may show.
        bool KeepsAllOfTheLastBone;
    };
    const Case cases[]{
        {"in place", perspective, {Mat4{1}, Mat4{1}, Mat4{1}}, false},
        {"turned, mirrored and stretched", perspective, {turned, mirrored, stretched}, false},
        {"flat", flat, {turned, mirrored, stretched}, false},
        {"shaken", glm::translate(Mat4{1}, Vec3{0.05f, -0.02f, 0}) * perspective, {turned, mirrored, Mat4{1}}, false},
        {"a bone behind the eye", perspective, {turned, mirrored, behind}, true},
        {"a bone shrunk to nothing", perspective, {turned, mirrored, shrunk}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        std::vector<uint32_t> kept;
        facing.Select(mesh, test.ToClip, test.Bones, kept);
        ASSERT_EQ(kept.size() % 3, 0u);
        std::set<uint32_t> keptFirsts;
        // A triangle is recognised by its first index, so Select must leave the corners in their
        // order.
        for (size_t i = 0; i < kept.size(); i += 3) keptFirsts.insert(kept[i]);

        size_t dropped = 0;
        size_t lastBoneDropped = 0;
        std::vector<uint32_t> inOrder;
        for (size_t first = 0; first < mesh.Indices.size(); first += 3) {
            const int bone = mesh.Vertices[mesh.Indices[first]].Bone;
            const auto area = AreaOnScreen(test.ToClip * test.Bones[bone], mesh, first);
            if (keptFirsts.contains(mesh.Indices[first])) {
                inOrder.insert(inOrder.end(), mesh.Indices.begin() + first, mesh.Indices.begin() + first + 3);
                continue;
            }
            ++dropped;
            lastBoneDropped += bone == 2;
            // Stops here if there is no area, as reading an empty optional is undefined.
            ASSERT_TRUE(area.has_value()) << "triangle " << first / 3;
            EXPECT_LT(*area, 0) << "triangle " << first / 3;
        }
        // About half face away; a few are left to the GPU for being nearly edge-on.
        EXPECT_GT(dropped, mesh.Indices.size() / 3 / (test.KeepsAllOfTheLastBone ? 4 : 3));
        // The last bone keeps its 200 of the 600 triangles, so about half of the other 400 can go;
        // hence the lower bar of 150 instead of 200.
        if (test.KeepsAllOfTheLastBone) {
            EXPECT_EQ(lastBoneDropped, 0u);
        }
        // Comparing whole lists also catches triangles that were repeated, reordered or mixed up.
        EXPECT_EQ(kept, inOrder);
    }
}

}  // namespace
}  // namespace engine
