/*
 * Paints a world frame in layers by setting the GL state for each step and handing the draws to
 * the mesh and flat passes. Backdrop comes first, then solids, then what is see-through, since
 * blending needs the things behind to be there already. Each step that draws meshes calls Begin on
 * the mesh pass before Draw, so the steps can also be run singly. Colours are premultiplied
 * throughout.
 */
#include "engine/render3d/gpu/frame_painter.h"

#include <GLES3/gl3.h>

#include "engine/render3d/mesh/mesh.h"

namespace engine {
namespace {

enum class Depth { Ignore, Test, TestAndWrite };
enum class Blend { Off, Premultiplied };
enum class Sides { Front, Both };

// Sets the whole state each time, so no step depends on what the one before it left. Depth
// compares with less-or-equal, without which the second pass over ghosts would draw nothing.
void SetState(Depth depth, Blend blend, Sides sides) {
    const auto enable = [](GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); };
    enable(GL_DEPTH_TEST, depth != Depth::Ignore);
    enable(GL_BLEND, blend != Blend::Off);
    enable(GL_CULL_FACE, sides == Sides::Front);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The draws that pass the test, in their order, except that those of one mesh are brought together.
std::vector<MeshDraw> Select(const WorldFrame& frame, bool (*test)(const MeshDraw&)) {
    std::vector<MeshDraw> draws;
    std::ranges::copy_if(frame.Meshes, std::back_inserter(draws), test);
    // Meshes rank by first appearance, as emplace leaves an existing entry alone: A B A C B gives
    // A 0, B 1, C 2, and sorts to A A B B C. The mesh pass can then draw neighbours of one mesh in
    // a single call.
    std::map<const Mesh*, size_t> ranks;
    for (const MeshDraw& draw : draws) ranks.emplace(draw.Model.get(), ranks.size());
    std::ranges::stable_sort(draws, {}, [&](const MeshDraw& draw) { return ranks.at(draw.Model.get()); });
    return draws;
}

}  // namespace

FramePainter::FramePainter() {
    // The members are built before this body runs, so the passes have made their programs by now.
    gl::ReleaseCompiler();
}

void FramePainter::Paint(const WorldFrame& frame) {
    PaintBackdrop(frame);
    PaintSolids(frame);
    PaintTranslucent(frame);
}

void FramePainter::PaintBackdrop(const WorldFrame& frame) {
    if (frame.Backdrop.empty()) return;
    WorldFrame halos{.View = frame.View};
    for (const MeshDraw& draw : frame.Backdrop) halos.AddHalos(draw);

    const Atmosphere air = frame.FinalAir();
    // The frame's own floor is not passed on, because the shader discards what lies beneath the
    // floor it is given.
    _meshes.Begin(frame.View, air, WorldFrame::NoFloor);
    SetState(Depth::TestAndWrite, Blend::Off, Sides::Front);
    _meshes.Draw(frame.Backdrop);
    // The sky comes after the scenery, so the depth test spares it the pixels already covered.
    SetState(Depth::Test, Blend::Off, Sides::Both);
    _flat.DrawSky(frame.View, air);
    SetState(Depth::Test, Blend::Premultiplied, Sides::Both);
    _flat.DrawSprites(frame.View, halos.Sprites);
    // Whatever is painted next then lies in front of the scenery, however near that was.
    ClearDepth();
}

void FramePainter::PaintSolids(const WorldFrame& frame) {
    _meshes.Begin(frame.View, frame.FinalAir(), frame.Floor);
    SetState(Depth::TestAndWrite, Blend::Off, Sides::Front);
    _meshes.Draw(Select(frame, [](const MeshDraw& draw) { return draw.IsSolid(); }));
}

void FramePainter::PaintTranslucent(const WorldFrame& frame) {
    const auto glass = Select(frame, [](const MeshDraw& draw) { return !draw.IsSolid() && draw.Bones.empty(); });
    const auto ghosts = Select(frame, [](const MeshDraw& draw) { return !draw.IsSolid() && !draw.Bones.empty(); });
    _meshes.Begin(frame.View, frame.FinalAir(), frame.Floor);
    // Glass is tested against the solids but writes no depth, so it hides nothing drawn later.
    SetState(Depth::Test, Blend::Premultiplied, Sides::Front);
    _meshes.Draw(glass);
    SetState(Depth::Test, Blend::Premultiplied, Sides::Both);
    _flat.DrawSprites(frame.View, frame.Shadows);

    // A see-through figure shows only its nearest surface, not its insides.
    SetState(Depth::TestAndWrite, Blend::Premultiplied, Sides::Front);
    // The first pass writes only depth; the second then passes only at the nearest surface. With
    // one pass, an arm at half opacity across a body could cover 75% instead of 50%. The colour
    // mask must be restored, or nothing drawn afterwards would show.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _meshes.Draw(ghosts);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    _meshes.Draw(ghosts);

    SetState(Depth::Test, Blend::Premultiplied, Sides::Both);
    _flat.DrawSprites(frame.View, frame.Sprites);
}

void FramePainter::PaintVignette() {
    SetState(Depth::Ignore, Blend::Premultiplied, Sides::Both);
    _flat.DrawVignette();
}

void FramePainter::PaintTexture(const gl::Texture& texture, float opacity) {
    SetState(Depth::Ignore, Blend::Premultiplied, Sides::Both);
    _flat.DrawTexture(texture, opacity, Vec2{0});
}

void FramePainter::CopyTexture(const gl::Texture& texture, Vec2 shift) {
    SetState(Depth::Ignore, Blend::Off, Sides::Both);
    _flat.DrawTexture(texture, 1, shift);
}

void FramePainter::PaintLayer(const gl::RenderTarget& layer) {
    // The depth tested and written here is the layer's own, pixel by pixel, so the layer can pass
    // behind things already on the surface.
    SetState(Depth::TestAndWrite, Blend::Premultiplied, Sides::Both);
    _flat.DrawLayer(layer);
}

void FramePainter::ClearDepth() {
    // glClear obeys the depth mask, which a state that only tests depth has left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
