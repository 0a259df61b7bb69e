/*
 * Draws a `DrawList` onto a surface in batches, in list order, from one vertex and one index
 * buffer. `Draw` first brings the atlas textures up to date, then uploads the geometry if its
 * revision changed, then sets the GL state and goes through the batches. The atlas comes before
 * the state because `SetState` passes on a scale that depends on the height of the pages. All
 * pages share that height, `_pageRows`.
 */
#include "engine/render/interface_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/render/mesh2d.h"

namespace engine {
namespace {

// Turns pixels from the top left into clip space: (0, 0) becomes (-1, 1), with y flipped.
// `pageScale` stretches v for pages that do not have all their rows yet: at a quarter of the full
// height, 0.125 becomes 0.5.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 offsetAndCore;
layout(location = 2) in vec4 shape;
layout(location = 3) in vec4 fill;
layout(location = 4) in vec4 rim;
uniform vec2 surfaceSize;
uniform vec2 pageScale;
out vec4 vUvAndOffset;
out vec4 vFill;
out vec4 vRim;
flat out vec2 vCore;
flat out vec4 vShape;

void main() {
    vUvAndOffset = vec4(positionAndUv.zw * pageScale, offsetAndCore.xy);
    vCore = offsetAndCore.zw;
    vShape = shape;
    vFill = fill;
    vRim = rim;
    gl_Position = vec4((positionAndUv.xy / surfaceSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
)";

// `depth` is the distance inside a rounded edge. With a core of (40, 10) and a radius of 10, the
// centre has depth 20 and the point (0, 20) has 0, where the smoothing gives half cover. Where the
// texel is transparent, or within the border width, `vRim` shows in place of the fill. Colours are
// multiplied by their alpha already, so scaling all four channels fades them.
constexpr std::string_view shapeShader = R"(
uniform sampler2D atlas;
in vec4 vUvAndOffset;
in vec4 vFill;
in vec4 vRim;
flat in vec2 vCore;
flat in vec4 vShape;
out vec4 color;

void main() {
    vec2 beyond = abs(vUvAndOffset.zw) - vCore;
    float depth = vShape.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float withinBorder = vShape.y > 0.0 ? clamp(depth - vShape.y + 0.5, 0.0, 1.0) : 1.0;
    vec4 texel = texture(atlas, vUvAndOffset.xy) * withinBorder;
    vec4 paint = vFill * texel + vRim * (1.0 - texel.a);
    paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), vShape.w);
    color = paint * smoothstep(-0.5, 0.5, depth * vShape.z);
}
)";

// Puts out the fill alone, with no texture, corners, border or grey.
constexpr std::string_view plainShader = R"(
in vec4 vFill;
out vec4 color;

void main() {
    color = vFill;
}
)";

}  // namespace

InterfaceRenderer::InterfaceRenderer() : _shapes(vertexShader, shapeShader), _plain(vertexShader, plainShader) {
    // The numbers match the locations in the vertex shader, so the two must change together.
    _array.Attach(_vertices, sizeof(Vertex2d),
                  {{0, 4, offsetof(Vertex2d, PositionAndUv)},
                   {1, 4, offsetof(Vertex2d, OffsetAndCore)},
                   {2, 4, offsetof(Vertex2d, Shape)},
                   {3, 4, offsetof(Vertex2d, Fill)},
                   {4, 4, offsetof(Vertex2d, Rim)}});
    _array.AttachIndices(_indices);
    // Both programs are built by now, as members are initialised before the body runs.
    gl::ReleaseCompiler();
}

void InterfaceRenderer::Draw(const DrawList& list, const gl::Surface& target) {
    const Mesh2d& mesh = list.Geometry();
    UploadAtlas();
    // A list drawn again unchanged keeps its revision and skips the upload.
    if (std::exchange(_uploadedRevision, mesh.Revision) != mesh.Revision) {
        _vertices.Upload(mesh.Vertices, gl::Buffer::Usage::EveryFrame);
        _indices.Upload(mesh.Indices, gl::Buffer::Usage::EveryFrame);
    }

    SetState(target);
    for (const Mesh2d::Batch& batch : mesh.Batches) {
        if (const auto& custom = batch.Drawing) {
            target.SetScissor(custom->Visible);
            Guarded("custom drawing", [&] {
                custom->Draw({target, custom->Bounds, custom->Visible, custom->Opacity});
            });
            // The callback may have left other state behind and the scissor is still on, so
            // everything is set again before the next batch.
            SetState(target);
            continue;
        }
        (batch.Page == Mesh2d::plain && _isPlainInUse ? _plain : _shapes).Use();
        // A page below 0 falls back to the first one, so the shape program has a texture to sample
        // even for plain batches. `at` throws if there is no such page.
        _pages.at(std::max(batch.Page, 0)).Bind();
        _array.DrawIndexed(batch.FirstIndex, batch.IndexCount);
    }
    glDisable(GL_BLEND);
    // Until this is set, plain batches go through the shape program.
    _isPlainInUse = true;
}

void InterfaceRenderer::UploadAtlas() {
    Atlas& atlas = World::Get<Atlas>();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation()) {
        // Pages no larger than a screen is first given serve again, since what they held stays out of filtering; a new
        // texture would stand beside the old one until the driver lets that go.
        if (_pageRows > Atlas::firstRows) {
            _pages.clear();
            _pageRows = startingRows;
        }
    }
    while (std::ssize(_pages) > atlas.PageCount()) _pages.pop_back();
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    // Every page before the last is full.
    int rowsUsed = atlas.PageCount() > 1 ? Atlas::pageSide : 0;
    // Finds the lowest row that the new pixels reach.
    for (const auto& upload : uploads) rowsUsed = std::max(rowsUsed, upload.Position.y + upload.Pixels.Height);
    const int rowsBefore = _pageRows;
    constexpr int step = Atlas::rowStep;
    // Rounds up to whole steps, at most a full page. If the step were 256, 300 rows would become
    // 512. Pages never shrink here.
    if (_pageRows < rowsUsed) _pageRows = std::min((rowsUsed + step - 1) / step * step, Atlas::pageSide);
    if (_pageRows != rowsBefore) {
        for (gl::Texture& page : _pages) {
            // A texture cannot grow in place, so its rows are copied to a taller one. The old
            // texture goes to `larger` in the move and is deleted at the end of each turn.
            gl::Texture larger{Atlas::pageSide, _pageRows};
            larger.CopyFrom(page, Atlas::pageSide, rowsBefore);
            page = std::move(larger);
        }
    }
    while (std::ssize(_pages) < atlas.PageCount()) _pages.emplace_back(Atlas::pageSide, _pageRows);
    // Comes last, when every page exists and is tall enough for its pixels.
    for (const auto& [page, position, pixels] : uploads) _pages[page].Upload(pixels, position.x, position.y);
}

void InterfaceRenderer::SetState(const gl::Surface& target) const {
    target.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Suits colours multiplied by their alpha. One with alpha 0 simply adds to what lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const gl::Program* program : {&_plain, &_shapes}) {
        // Uniforms go to the program in use, so each is selected before it is set.
        program->Use();
        program->Set("surfaceSize", Vec2{target.Width, target.Height});
        program->Set("pageScale", Vec2{1, static_cast<float>(Atlas::pageSide) / static_cast<float>(_pageRows)});
    }
}

}  // namespace engine
