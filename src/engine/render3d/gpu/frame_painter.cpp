#include "engine/render3d/gpu/frame_painter.h"

#include <GLES3/gl3.h>

#include "engine/render3d/mesh/mesh.h"

namespace engine {
namespace {

enum class Depth { Ignore, Test, TestAndWrite };
enum class Blend { Off, Premultiplied };
enum class Sides { Front, Both };

void SetState(Depth depth, Blend blend, Sides sides) {
    const auto enable = [](GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); };
    enable(GL_DEPTH_TEST, depth != Depth::Ignore);
    enable(GL_BLEND, blend != Blend::Off);
    enable(GL_CULL_FACE, sides == Sides::Front);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Brings the draws of one mesh together, and otherwise keeps their order.
void Group(std::span<MeshDraw> draws) {
    std::map<const Mesh*, size_t> ranks;
    for (const MeshDraw& draw : draws) ranks.emplace(draw.Model.get(), ranks.size());
    std::ranges::stable_sort(draws, {}, [&](const MeshDraw& draw) { return ranks.at(draw.Model.get()); });
}

}  // namespace

void FramePainter::Paint(WorldFrame& frame) {
    const auto takeFirst = [](std::span<MeshDraw>& draws, auto&& test) {
        const auto count = static_cast<size_t>(std::stable_partition(draws.begin(), draws.end(), test) - draws.begin());
        const std::span<MeshDraw> taken = draws.first(count);
        draws = draws.subspan(count);
        Group(taken);
        return taken;
    };
    std::span<MeshDraw> rest = frame.Meshes;
    const auto solid =
        takeFirst(rest, [](const MeshDraw& draw) { return draw.Instance.Tint.A >= 1 && !draw.Model->Light; });
    // The ground comes after what stands on it, so that its hidden pixels are never shaded.
    const auto ground = takeFirst(rest, [](const MeshDraw& draw) { return draw.Instance.Tint.A >= 1; });
    const auto glass = takeFirst(rest, [](const MeshDraw& draw) { return draw.Bones.empty(); });
    const auto ghosts = rest;

    const Atmosphere air = frame.FinalAir();
    _meshes.Begin(frame.View, air);
    SetState(Depth::TestAndWrite, Blend::Off, Sides::Front);
    _meshes.Draw(solid);
    _meshes.Draw(ground);
    SetState(Depth::Test, Blend::Off, Sides::Both);
    if (frame.HasSky) _flat.DrawSky(frame.View, air);

    SetState(Depth::Test, Blend::Premultiplied, Sides::Front);
    _meshes.Draw(glass);
    SetState(Depth::Test, Blend::Premultiplied, Sides::Both);
    _flat.DrawSprites(frame.View, frame.Shadows);

    // A see-through figure shows only its nearest surface, not its insides.
    SetState(Depth::TestAndWrite, Blend::Premultiplied, Sides::Front);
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
    _flat.DrawTexture(texture, opacity);
}

void FramePainter::ClearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

const gl::RenderTarget& FramePainter::Scratch(int width, int height) {
    constexpr size_t MostKept = 4;
    const auto known =
        std::ranges::find_if(_scratches, [&](const auto& target) { return target.HasSize(width, height); });
    if (known != _scratches.end()) {
        _scratches.splice(_scratches.begin(), _scratches, known);
    } else {
        if (_scratches.size() == MostKept) _scratches.pop_back();
        _scratches.emplace_front(width, height);
    }
    return _scratches.front();
}

}  // namespace engine
