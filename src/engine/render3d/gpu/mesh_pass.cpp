/*
 * Draws meshes with three variants of one shader: rigid and light-mapped ones by instancing,
 * jointed ones singly with their bones as uniforms. Begin sets the view and air on the three
 * programs and must come before Draw, which also uses that view to pick the jointed triangles
 * facing the eye. GPU copies are made when a mesh is first drawn, are kept by a weak reference to
 * it, and go once the mesh has gone. Lighting is worked out per vertex.
 */
#include "engine/render3d/gpu/mesh_pass.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <utility>

#include "engine/render3d/gpu/facing_triangles.h"
#include "engine/render3d/mesh/mesh.h"

namespace engine {
namespace {

/// A software rasteriser starts on triangles only once they are flushed. Handing them over in parts of about this many
/// lets it fill the pixels of one part while the vertices of the next are worked out; each part costs it another pass
/// over its tiles, and a larger part holds more memory.
constexpr size_t TrianglesPerFlush = 6000;

// Normals arrive as bytes centred on 128, so 255 means 127 and 1 means -127; normalising removes
// the scale. Fog is measured across the ground from the world's origin, not from the eye, and
// eases out: halfway through its range it has three quarters of its strength. Glowing paint
// escapes the fog by as much as it glows. The final product with tint.a makes the colour
// premultiplied.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndBone;
layout(location = 2) in vec4 colorAndGlow;
#ifdef JOINTED
// A figure is drawn alone, and its bones already hold its placement.
uniform vec4 tint, overlay, rim;
#else
layout(location = 3) in mat4 toWorld;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 overlay;
layout(location = 9) in vec4 rim;
#endif
uniform mat4 worldToClip;
uniform vec3 eye, towardsSun, sunlight, skyLight, groundLight, glowLight, fog, fogRange;
uniform float saturation, floorHeight;
out float aboveFloor;
out vec4 color;
#ifdef JOINTED
uniform mat4 bones[BONES];
#endif
#ifdef LIGHT_MAPPED
uniform vec4 lightArea;
out vec2 lightPoint;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
    vec3 normal = normalAndBone.xyz - 128.0;
#ifdef JOINTED
    mat4 bone = bones[int(normalAndBone.w)];
    point = bone * point;
    normal = normalize(mat3(bone) * normal);
#else
    point = toWorld * point;
    normal = normalize(mat3(toWorld) * normal);
#endif

    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sunlight * max(dot(normal, towardsSun), 0.0);
#ifdef JOINTED
    // Figures get a little light from the viewer, so that faces read wherever the sun stands.
    float edge = 1.0 - max(dot(normal, normalize(eye - point.xyz)), 0.0);
    light += max(1.1 - light, 0.0) * (0.42 - 0.42 * edge);
    vec3 lit = colorAndGlow.rgb * tint.rgb * mix(light, vec3(1.0), colorAndGlow.a);
    lit = mix(lit, overlay.rgb, overlay.a) + rim.rgb * (rim.a * edge * edge);
#else
    vec3 paint = mix(vec3(dot(colorAndGlow.rgb, vec3(0.3, 0.55, 0.15))), colorAndGlow.rgb, saturation);
    vec3 lit = mix(paint * tint.rgb * mix(light, glowLight, colorAndGlow.a), overlay.rgb, overlay.a);
#endif
    float depth = clamp((length(point.xz) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    float haze = depth * (2.0 - depth) * fogRange.z * (1.0 - colorAndGlow.a);
    color = vec4(min(mix(lit, fog, haze), 1.0), 1.0) * tint.a;
#ifdef LIGHT_MAPPED
    lightPoint = (position.xz - lightArea.xy) / lightArea.zw;
#endif
    aboveFloor = point.y - floorHeight;
    gl_Position = worldToClip * point;
})";

// A light map's value is doubled, so 0.5 leaves the vertex colour as it is and brighter texels
// lift it. The other variants cut away what is under the floor per pixel, so the edge runs cleanly
// across triangles.
constexpr std::string_view FragmentShader = R"(
in vec4 color;
in float aboveFloor;
out vec4 pixel;
#ifdef LIGHT_MAPPED
uniform sampler2D lightMap;
in vec2 lightPoint;
#endif

void main() {
#ifdef LIGHT_MAPPED
    pixel = color * vec4(texture(lightMap, lightPoint).rgb * 2.0, 1.0);
#else
    if (aboveFloor < 0.0) discard;
    pixel = color;
#endif
})";

// The name selects the shader's branches; RIGID matches none of them and takes the plain path.
// BONES fixes the size of the uniform array, so a draw may not bring more than Mesh::MaxBones.
gl::Program Variant(std::string_view name) {
    const std::string defines = fmt::format("#define {}\n#define BONES {}\n", name, Mesh::MaxBones);
    return {defines + std::string{VertexShader}, defines + std::string{FragmentShader}};
}

}  // namespace

struct MeshPass::Uploaded {
    /// What a jointed mesh draws from: the triangles that face the eye in this draw, among those of all such draws.
    struct Facing {
        explicit Facing(const Mesh& mesh) : Triangles(mesh) {}

        FacingTriangles Triangles;
        gl::VertexArray Array;
    };

    // Shared by both vertex arrays: the mesh's own and the one for facing triangles.
    gl::Buffer Vertices;
    gl::Buffer Indices{gl::Buffer::Kind::Indices};
    // Stays false until the first rigid draw, so a mesh that is only ever drawn jointed never
    // uploads its own indices.
    bool HasIndices = false;
    gl::VertexArray Array;
    std::optional<gl::Texture> Light;
    std::unique_ptr<Facing> Jointed;
};

MeshPass::MeshPass() : _rigid(Variant("RIGID")), _jointed(Variant("JOINTED")), _lightMapped(Variant("LIGHT_MAPPED")) {}
// Defined here, where Uploaded is complete, as deleting one through its unique_ptr requires.
MeshPass::~MeshPass() = default;

void MeshPass::Prune() {
    std::erase_if(_uploads, [](const auto& upload) { return upload.first.expired(); });
}

void MeshPass::Begin(const Projection& view, const Atmosphere& air, float floor) {
    Prune();
    _worldToClip = view.WorldToClip();
    // Uniforms belong to a program and last until set again, so all three are filled here and Draw
    // can switch between them freely.
    for (const gl::Program* program : {&_rigid, &_jointed, &_lightMapped}) {
        program->Use();
        program->Set("worldToClip", view.WorldToClip());
        program->Set("floorHeight", floor);
        program->Set("eye", view.Eye);
        program->Set("towardsSun", air.TowardsSun);
        program->Set("sunlight", air.Sunlight);
        program->Set("skyLight", air.SkyLight);
        program->Set("groundLight", air.GroundLight);
        program->Set("glowLight", air.GlowLight);
        program->Set("saturation", air.Saturation);
        program->Set("fog", air.Fog);
        program->Set("fogRange", air.FogRange);
    }
}

void MeshPass::AttachVertices(gl::VertexArray& array, const gl::Buffer& vertices) {
    using Type = gl::Attribute::Type;
    // The normal's bytes reach the shader as whole numbers from 0 to 255, the fourth being the
    // bone's index, while the colour's are scaled to between 0 and 1. The locations must match
    // those in the vertex shader.
    array.Attach(vertices, sizeof(MeshVertex),
                 {{0, 3, offsetof(MeshVertex, Position)},
                  {1, 4, offsetof(MeshVertex, PackedNormal), Type::Byte},
                  {2, 4, offsetof(MeshVertex, PackedColor), Type::Fraction}});
}

// Joins the figure's placement to each bone, because the jointed shader has no matrix for the
// instance. The list is overwritten by each call, so it is filled once for selecting triangles and
// again just before the figure is drawn.
void MeshPass::PlaceBones(const MeshDraw& draw) {
    _bones.clear();
    for (const Mat4& bone : draw.Bones) _bones.push_back(draw.Instance.ToWorld * bone);
}

// Gathers the facing triangles of all the jointed draws into one list, so a single upload serves
// them all. Two figures with 300 and 450 indices get the parts {0, 300} and {300, 450}; a rigid
// draw keeps an empty part. Since back faces are left out here, jointed meshes suit only passes
// that cull them.
void MeshPass::SelectFacing(std::span<const MeshDraw> draws) {
    _facing.clear();
    _facingParts.assign(draws.size(), {});
    for (size_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& draw = draws[i];
        if (draw.Bones.empty() || draw.Model->Indices.empty()) continue;
        Uploaded& upload = Upload(draw.Model);
        // The triangles' corners and normals are worked out once per mesh and reused by later
        // draws, whatever the pose, as they are kept in bone space.
        if (!upload.Jointed) {
            upload.Jointed = std::make_unique<Uploaded::Facing>(*draw.Model);
            AttachVertices(upload.Jointed->Array, upload.Vertices);
            upload.Jointed->Array.AttachIndices(_facingIndices);
        }
        PlaceBones(draw);
        const size_t first = _facing.size();
        upload.Jointed->Triangles.Select(*draw.Model, _worldToClip, _bones, _facing);
        _facingParts[i] = {first, _facing.size() - first};
    }
    // With nothing selected, no jointed draw has a part to read, so the old contents can stay.
    if (!_facing.empty()) _facingIndices.Upload(_facing, gl::Buffer::Usage::EveryFrame);
}

MeshPass::Uploaded& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // The map holds pointers, so a reference handed out earlier stays good when another mesh is
    // added.
    std::unique_ptr<Uploaded>& upload = _uploads[mesh];
    if (upload) return *upload;
    upload = std::make_unique<Uploaded>();
    upload->Vertices.Upload(mesh->Vertices, gl::Buffer::Usage::Static);
    AttachVertices(upload->Array, upload->Vertices);
    // Reads an instance as a run of Vec4s from location 3 on: the matrix takes 3 to 6, then come
    // tint, overlay and rim. Column 4, for example, starts at byte 64 and feeds location 7. The
    // fields of MeshInstance must keep to that order.
    for (int column = 0; column < static_cast<int>(sizeof(MeshInstance) / sizeof(Vec4)); ++column) {
        upload->Array.Attach(_instances, sizeof(MeshInstance), {{3 + column, 4, column * sizeof(Vec4)}},
                             gl::VertexArray::Rate::PerInstance);
    }
    upload->Array.AttachIndices(upload->Indices);
    if (mesh->Light)
        upload->Light.emplace(mesh->Light->Pixels.Width, mesh->Light->Pixels.Height).Upload(mesh->Light->Pixels);
    return *upload;
}

void MeshPass::Draw(std::span<const MeshDraw> draws) {
    SelectFacing(draws);
    std::vector<MeshInstance> instances;
    for (size_t i = 0; i < draws.size(); ++i) {
        const MeshDraw& draw = draws[i];
        // A jointed draw with no facing triangles is dropped before its bones are uploaded.
        if (draw.Model->Indices.empty() || (!draw.Bones.empty() && _facingParts[i].Count == 0)) continue;
        instances.push_back(draw.Instance);
        // Rigid draws wait while the next one has the same mesh, and the last of the run draws
        // them all: rock, rock, rock, tree takes two calls, with three instances and then one.
        // Only neighbours merge, so the order of the draws decides how many calls are made.
        if (draw.Bones.empty() && i + 1 < draws.size() && draws[i + 1].Model == draw.Model) continue;

        Uploaded& upload = Upload(draw.Model);
        if (!draw.Bones.empty()) {
            // Uniforms, since a software rasteriser fetches every attribute of every vertex.
            PlaceBones(draw);
            // Use comes first, as the uniforms are set on the program in use. The colours are
            // uniforms too, since each figure has a call to itself.
            _jointed.Use();
            _jointed.Set("bones", std::span<const Mat4>{_bones});
            _jointed.Set("tint", draw.Instance.Tint);
            _jointed.Set("overlay", draw.Instance.Overlay);
            _jointed.Set("rim", draw.Instance.Rim);
        } else if (upload.Light) {
            const Rect& area = draw.Model->Light->Area;
            _lightMapped.Use();
            // Maps the mesh's own x and z, before placement, onto the light map: with an origin of
            // -10 and a size of 20, x = 5 reads at 0.75.
            _lightMapped.Set("lightArea", Vec4{area.Origin(), area.Size()});
            upload.Light->Bind();
        } else {
            _rigid.Use();
        }
        if (!draw.Bones.empty()) {
            const auto [first, count] = _facingParts[i];
            upload.Jointed->Array.DrawIndexed(first, count);
            _unflushed += count / 3;
        } else {
            // Only rigid draws use the mesh's own indices; a jointed one draws from the facing ones.
            if (!std::exchange(upload.HasIndices, true))
                upload.Indices.Upload(draw.Model->Indices, gl::Buffer::Usage::Static);
            // The instance buffer is shared by all rigid meshes, so it is refilled before each
            // call.
            _instances.Upload(instances, gl::Buffer::Usage::EveryFrame);
            upload.Array.DrawIndexed(0, draw.Model->Indices.size(), instances.size());
            _unflushed += draw.Model->Indices.size() / 3 * instances.size();
        }
        instances.clear();
        // The count carries over from one Draw to the next, so small passes add up to a flush. A
        // call is never split: three instances of 2500 triangles make 7500 and are flushed
        // together.
        if (_unflushed >= TrianglesPerFlush) {
            glFlush();
            _unflushed = 0;
        }
    }
}

}  // namespace engine
