/*
 * Turns gradients, sprites and full-view pictures into quads whose corners are already in clip
 * space, so one small vertex shader serves three fragment programs. The drawing methods gather
 * corners in a shared list, bind the textures they need, and then call Flush, which uploads the
 * list, draws it in one call and empties it for the next. Depth, blend and cull state are left to
 * the caller. Sprite pictures are painted into a shared sheet when first drawn and stay there.
 */
#include "engine/render3d/gpu/flat_pass.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render3d/mesh/mesh.h"
#include "engine/render3d/particles/sprite_sheet.h"

namespace engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexPoint;
out vec4 color;
out vec2 point;
void main() {
    color = vertexColor;
    point = vertexPoint;
    gl_Position = clip;
})";

// The statements become the body of main; the doubled braces are fmt's escape for single ones. The
// samplers are highp because GLSL ES gives sampler2D low precision by default, too coarse for
// depths.
gl::Program Painting(std::string_view statements) {
    return {VertexShader,
            fmt::format("uniform highp sampler2D image, depths; in vec4 color; in vec2 point; out vec4 pixel;\n"
                        "void main() {{ {} }}",
                        statements)};
}

constexpr int SheetPixels = SpriteSheet::Columns * SpriteSheet::CellPixels;
// Just short of the far plane, so a gradient passes the depth test where the buffer is clear, at
// 1, yet stays behind whatever has been drawn.
constexpr float FarthestDepth = 0.999999f;

}  // namespace

FlatPass::FlatPass()
    : _plain(Painting("pixel = color;")),
      _textured(Painting("pixel = color * texture(image, point);")),
      _layered(Painting("pixel = texture(image, point); gl_FragDepth = texture(depths, point).r;")),
      _sheet(SheetPixels, SheetPixels, gl::Texture::Format::Mask),
      _isInSheet(static_cast<size_t>(SpriteSheet::Columns) * SpriteSheet::Columns) {
    _array.Attach(
        _buffer, sizeof(Vertex),
        {{0, 4, offsetof(Vertex, Clip)}, {1, 4, offsetof(Vertex, Color)}, {2, 2, offsetof(Vertex, TexturePoint)}});
    // The index buffer is still empty here; Flush fills it later, and the array goes on drawing
    // from it.
    _array.AttachIndices(_corners);
}

// Corners go round the quad in order, since Flush splits it along the line from a to c.
void FlatPass::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    _vertices.insert(_vertices.end(), {a, b, c, d});
}

void FlatPass::Flush(const gl::Program& program) {
    if (_vertices.empty()) return;
    program.Use();
    _buffer.Upload(_vertices, gl::Buffer::Usage::EveryFrame);
    // A software rasteriser lights and places each corner that it is given, so a quad's two triangles share theirs.
    const size_t quads = _vertices.size() / 4;
    // The indices depend only on the number of quads, so they are rebuilt just when more are
    // needed than ever before. At least doubling keeps that rare: with 100 indexed, a call for 101
    // builds 200. The second quad, for instance, gets 4, 5, 6 and 4, 6, 7.
    if (_indexedQuads < quads) {
        _indexedQuads = std::max(quads, 2 * _indexedQuads);
        std::vector<uint32_t> indices;
        indices.reserve(_indexedQuads * 6);
        for (uint32_t first = 0; first < 4 * _indexedQuads; first += 4)
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        _corners.Upload(indices, gl::Buffer::Usage::Static);
    }
    _array.DrawIndexed(0, quads * 6);
    _vertices.clear();
}

void FlatPass::DrawGradient(glm::ivec2 cells, const std::function<Vec4(Vec2)>& colorAt) {
    std::vector<Vertex> below, above;
    for (int y = 0; y <= cells.y; ++y) {
        // The row just finished becomes the lower edge of the next, so a colour is worked out once
        // per grid point rather than once per cell corner. A 14 by 28 grid asks for 15 * 29 = 435
        // colours.
        below = std::exchange(above, {});
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 point = Vec2{x, y} / Vec2{cells} * 2.0f - 1.0f;
            above.push_back({{point, FarthestDepth, 1}, colorAt(point)});
            if (x == 0 || y == 0) continue;
            if (below[x - 1].Color.a + below[x].Color.a + above[x].Color.a + above[x - 1].Color.a > 0) {
                AddQuad(below[x - 1], below[x], above[x], above[x - 1]);
            }
        }
    }
    Flush(_plain);
}

void FlatPass::DrawSky(const Projection& view, const Atmosphere& air) {
    // Unprojecting a point of the view and subtracting the eye gives the direction of sight there.
    // Colours between grid points are interpolated by the GPU.
    const Mat4 clipToWorld = glm::inverse(view.WorldToClip());
    DrawGradient({14, 28}, [&](Vec2 point) {
        const Vec4 world = clipToWorld * Vec4{point, 0.9f, 1};
        return Vec4{air.SkyColor(glm::normalize(Vec3{world} / world.w - view.Eye)), 1};
    });
}

void FlatPass::DrawVignette() {
    // The tint is scaled as a whole, which keeps it premultiplied. Within 0.8 of the middle it is
    // wholly clear; in the corners the length is about 1.36, and the opacity about 0.3.
    DrawGradient({16, 10}, [](Vec2 point) {
        return Vec4{0.02f, 0.03f, 0.13f, 1} *
               (0.34f * glm::smoothstep(0.8f, 1.5f, glm::length(point * Vec2{1, 0.92f})));
    });
}

void FlatPass::DrawSprites(const Projection& view, std::span<const SpriteDraw> sprites) {
    const Mat4 toClip = view.WorldToClip();
    for (const SpriteDraw& sprite : sprites) {
        const glm::ivec2 cell = glm::ivec2{sprite.Sprite % SpriteSheet::Columns, sprite.Sprite / SpriteSheet::Columns} *
                                SpriteSheet::CellPixels;
        // A sprite's number must be below Columns squared, as neither lookup of the flag checks
        // it.
        if (!_isInSheet[sprite.Sprite]) _sheet.Upload(World::Get<SpriteSheet>().Paint(sprite.Sprite), cell.x, cell.y);
        _isInSheet[sprite.Sprite] = true;

        // Glow lowers only the alpha. Under premultiplied blending, a glow of 1 leaves alpha 0 and
        // so adds light to what is behind, while a glow of 0 covers it as ordinary paint does.
        const Vec4 color = Vec4{Rgb(sprite.Tint), 1 - sprite.Glow} * sprite.Tint.A;
        const Vec4 center = toClip * Vec4{sprite.Center, 1};
        // With w at 0 these are directions, untouched by translation, so the corners are sums in
        // clip space and need no matrix product of their own.
        const Vec4 right = toClip * Vec4{sprite.Right, 0}, up = toClip * Vec4{sprite.Up, 0};
        const auto corner = [&](float x, float y) {
            // Half a pixel inside the cell, so that no neighbour bleeds in.
            const Vec2 pixel = Vec2{cell} + 0.5f + (Vec2{x, -y} + 1.0f) * ((SpriteSheet::CellPixels - 1) / 2.0f);
            return Vertex{center + right * x + up * y, color, pixel / float{SheetPixels}};
        };
        AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    }
    _sheet.Bind();
    Flush(_textured);
}

void FlatPass::AddCover(float opacity, Vec2 shift) {
    const auto corner = [&](float x, float y) {
        // The picture moves with the shift because its texture points move against it: a shift of
        // 0.2 in x puts -0.1 at the left edge and 0.9 at the right, sliding it right by a tenth of
        // the view.
        return Vertex{{x, y, 0, 1}, Vec4{opacity}, (Vec2{x, y} - shift + 1.0f) / 2.0f};
    };
    AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

void FlatPass::DrawTexture(const gl::Texture& texture, float opacity, Vec2 shift) {
    AddCover(opacity, shift);
    texture.Bind();
    Flush(_textured);
}

void FlatPass::DrawLayer(const gl::RenderTarget& layer) {
    AddCover(1, Vec2{0});
    layer.BindDepth(1);
    layer.ColorTexture().Bind();
    // The program must be in use before its uniform is set. Only the depths need a unit named: a
    // sampler starts at unit 0, where the colours are read.
    _layered.Use();
    _layered.Set("depths", 1);
    Flush(_layered);
}

}  // namespace engine
