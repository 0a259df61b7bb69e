/*
 * Wraps OpenGL ES objects in owning types, and puts the calls that create, fill, bind and draw
 * them behind a few methods. Each owner holds a `Name`, which deletes its object when it dies, so
 * that has to happen while the context lives. A `Program` first tries a binary kept earlier and
 * compiles only if that fails. Buffers are filled through `Upload`, tied to shader inputs by
 * `VertexArray` and drawn with whichever program is in use. Methods bind what they need and mostly
 * leave it bound, so callers cannot count on earlier bindings. Surfaces take rectangles from the
 * top left and flip them for GL, which counts rows from the bottom.
 */
#include "engine/render/gl/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/render/gl/kept_programs.h"
#include "engine/render/png_writer.h"

namespace engine::gl {
namespace {

// Goes up by one for a draw call, however many instances it draws.
uint64_t drawCalls = 0;

// The GL functions are template arguments so that the deleter captures nothing and converts to the
// plain function pointer that `Name` stores.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
Name MakeName() {
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](unsigned name) { Delete(1, &name); }};
}

// Serves shaders and linked programs alike: the caller passes the matching pair of getters. The
// log is cut to what fits in the array, and the zero fill leaves an empty message if the driver
// writes none.
void Check(GLuint id, GLenum status, decltype(&glGetShaderiv) get, decltype(&glGetShaderInfoLog) getLog) {
    GLint isGood = GL_FALSE;
    get(id, status, &isGood);
    if (isGood) return;
    std::array<char, 2048> log{};
    getLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not build: {}", log.data()));
}

// Raised only after a link from source succeeds; a program loaded as kept returns before that.
uint64_t compiledPrograms = 0;

// `#version` must come before everything but blanks and comments, so the header goes in front of
// the body. The finished text is also what the program's key is made from, so changing the header
// changes the keys.
std::string WithHeader(std::string_view body) {
    return fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n{}", body);
}

// The shader is owned before it is checked, so a failed compile deletes it as the exception
// passes.
Name Compile(GLenum kind, const std::string& source) {
    Name shader{glCreateShader(kind), glDeleteShader};
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    Check(shader.Id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return shader;
}

const void* AsPointer(size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): GL takes offsets so
}

}  // namespace

// Swapping hands the old object to `other`, which deletes it when it dies, not at the assignment
// itself.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(_id, other._id);
    std::swap(_deleter, other._deleter);
    return *this;
}

// Zero stands for no object, which is also what a moved-from name holds.
Name::~Name() {
    if (_id) _deleter(_id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : _name(glCreateProgram(), glDeleteProgram) {
    const std::string vertex = WithHeader(vertexSource);
    const std::string fragment = WithHeader(fragmentSource);
    const std::string key = ProgramKey(vertex, fragment);
    // A program loaded here is already linked and needs no shaders. After a failed load the same
    // program object is built from source below.
    if (LoadKeptProgram(_name.Id(), key)) return;
    // The temporary shader is deleted at the end of the statement, but GL keeps an attached shader
    // alive until its program lets go of it.
    glAttachShader(_name.Id(), Compile(GL_VERTEX_SHADER, vertex).Id());
    glAttachShader(_name.Id(), Compile(GL_FRAGMENT_SHADER, fragment).Id());
    // Has to come before the link, since the hint takes effect at the next one.
    PrepareToKeep(_name.Id());
    glLinkProgram(_name.Id());
    Check(_name.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    ++compiledPrograms;
    // Reached only by a program that linked, because `Check` throws otherwise.
    KeepProgram(_name.Id(), key);
}

uint64_t CompiledProgramCount() {
    return compiledPrograms;
}

void ReleaseCompiler() {
    glReleaseShaderCompiler();
}

void Program::Use() const {
    glUseProgram(_name.Id());
}

// Gives -1 for a uniform the program lacks or the linker dropped. GL ignores a value set at -1, so
// one list of uniforms can be set on programs that use only some of them.
int Program::Location(const char* uniform) const {
    return glGetUniformLocation(_name.Id(), uniform);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const {
    Set(uniform, std::span<const Vec4>{&value, 1});
}

void Program::Set(const char* uniform, Color value) const {
    Set(uniform, Vec4{value.R, value.G, value.B, value.A});
}

void Program::Set(const char* uniform, const Mat4& value) const {
    Set(uniform, std::span{&value, 1});
}

// Relies on `Vec4` being four floats with no gaps, so that the span reads as one run. An array
// uniform is filled from its first element.
void Program::Set(const char* uniform, std::span<const Vec4> values) const {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}

// `GL_FALSE` means the matrices are passed on as stored, which GL reads column by column.
void Program::Set(const char* uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

Buffer::Buffer(Kind kind) : _name(MakeName<glGenBuffers, glDeleteBuffers>()), _kind(kind) {}

// Replaces the buffer's whole contents, so the size may differ each time. Vertex arrays refer to
// the buffer by name and need no new `Attach` afterwards.
void Buffer::Upload(const void* data, size_t bytes, Usage usage) {
    // Binding an index buffer would change whichever vertex array is bound.
    glBindVertexArray(0);
    const GLenum target = _kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    glBindBuffer(target, Id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data,
                 usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

VertexArray::VertexArray() : _name(MakeName<glGenVertexArrays, glDeleteVertexArrays>()) {}

void VertexArray::Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes, Rate rate) {
    glBindVertexArray(_name.Id());
    // `glVertexAttribPointer` records the buffer bound at that moment, so this must precede the
    // loop.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    for (const auto& [location, count, offset, format] : attributes) {
        glEnableVertexAttribArray(location);
        // A byte of 255 reads as 1.0 with `Fraction`, which is normalised, and as 255.0 with
        // `Byte`.
        glVertexAttribPointer(location, count, format == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              format == Attribute::Type::Fraction, static_cast<GLsizei>(stride), AsPointer(offset));
        glVertexAttribDivisor(location, rate == Rate::PerInstance ? 1 : 0);
    }
}

void VertexArray::AttachIndices(const Buffer& indices) {
    glBindVertexArray(_name.Id());
    // The vertex array itself remembers the index buffer, so `DrawIndexed` only has to bind the
    // array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
}

void VertexArray::Draw(size_t firstVertex, size_t count, size_t instances) const {
    glBindVertexArray(_name.Id());
    glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(count),
                          static_cast<GLsizei>(instances));
    ++drawCalls;
}

void VertexArray::DrawIndexed(size_t firstIndex, size_t count, size_t instances) const {
    glBindVertexArray(_name.Id());
    // GL wants the start in bytes: a first index of 6 becomes offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            AsPointer(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(instances));
    ++drawCalls;
}

uint64_t DrawCallCount() {
    return drawCalls;
}

Texture::Texture(int width, int height, Format format)
    : _name(MakeName<glGenTextures, glDeleteTextures>()), _format(format) {
    Bind();
    // This storage is fixed in size and has a single level. A bigger texture has to be a new one,
    // filled with `CopyFrom`.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Mask ? GL_R8 : GL_RGBA8, width, height);
    for (const GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, use, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    // A mask stores one channel, red. Green, blue and alpha are made to read from it too, so a
    // sample of 0.5 comes back as 0.5 in all four.
    if (format == Format::Mask) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void Texture::Upload(const Bitmap& bitmap, int x, int y) {
    Bind();
    if (_format == Format::Mask) {
        std::vector<uint8_t> opacities(bitmap.Pixels.size() / 4);
        // Picks the alpha byte of each pixel: two pixels, eight bytes, give bytes 3 and 7.
        for (size_t i = 0; i < opacities.size(); ++i) opacities[i] = bitmap.Pixels[i * 4 + 3];
        // By default GL expects rows to start at multiples of four bytes, so a mask 5 wide would
        // be read as if its rows were 8 long. The setting stays at 1, which suits RGBA rows as
        // well.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width, bitmap.Height, GL_RED, GL_UNSIGNED_BYTE,
                        opacities.data());
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.Pixels.data());
}

// Copies on the GPU through a temporary framebuffer. The caller's read framebuffer is put back at
// the end, while this texture stays bound to unit 0.
void Texture::CopyFrom(const Texture& source, int width, int height) {
    GLint bound = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    const Name reader = MakeName<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Id());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.Id(), 0);
    Bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, bound);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glViewport(0, 0, Width, Height);
    glDisable(GL_SCISSOR_TEST);
}

// On a surface 600 high, a rectangle at Y 10 with height 50 starts at row 540 from the bottom.
void Surface::SetViewport(const PixelRect& rect) const {
    glViewport(rect.X, Height - rect.Y - rect.Height, rect.Width, rect.Height);
}

void Surface::SetScissor(const PixelRect& rect) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.X, Height - rect.Y - rect.Height, rect.Width, rect.Height);
}

static void ClearBound(Color color) {
    // `glClear` leaves depth alone while depth writes are off, so they are turned on first, and
    // stay on. It also obeys the scissor, which is how a part is cleared.
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Surface::Clear(Color color) const {
    Bind();
    ClearBound(color);
}

void Surface::Clear(Color color, const PixelRect& part) const {
    Bind();
    SetScissor(part);
    ClearBound(color);
}

// Reads one row at a time, last GL row first, so the bitmap ends up with its top row first.
Bitmap Surface::Read() const {
    Bind();
    Bitmap bitmap{Width, Height};
    for (int y = 0; y < Height; ++y)
        glReadPixels(0, Height - 1 - y, Width, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.At(0, y));
    return bitmap;
}

void Surface::SaveOpaquePng(const std::filesystem::path& file) const {
    // Enough rows to read in few calls, and few enough that a window's band is small beside its whole picture.
    constexpr int bandRows = 16;
    Bind();
    PngWriter png{file, Width, Height};
    const size_t rowBytes = static_cast<size_t>(Width) * 4;
    std::vector<uint8_t> band(rowBytes * bandRows);
    // With a height of 40 the bands start at 0, 16 and 32, and the last has 8 rows. They are read
    // from GL rows 24, 8 and 0.
    for (int top = 0; top < Height; top += bandRows) {
        const int rows = std::min(bandRows, Height - top);
        // Rows are counted from the bottom, so the band comes with its lowest row first.
        glReadPixels(0, Height - top - rows, Width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        MakeOpaque(band);
        // Walks the band backwards to hand the rows over from top to bottom.
        for (int row = rows - 1; row >= 0; --row) png.AddRow(std::span{band}.subspan(row * rowBytes, rowBytes));
    }
    png.Finish();
}

// Only a target made with `Depth::Kept` has storage behind this texture.
void RenderTarget::BindDepth(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
}

RenderTarget::RenderTarget(int width, int height, Depth depth)
    : _width(width),
      _height(height),
      _color(width, height),
      _depth(MakeName<glGenTextures, glDeleteTextures>()),
      _framebuffer(MakeName<glGenFramebuffers, glDeleteFramebuffers>()) {
    // Remembered so that making a target in the middle of drawing does not redirect what the
    // caller draws next.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    if (depth == Depth::Kept) {
        BindDepth(0);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, width, height);
        // OpenGL ES 3.0 does not filter depth values linearly, so nearest is needed for the
        // texture to be readable.
        for (const GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, use, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Restored before the throw, so a failure leaves the caller's framebuffer bound too.
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    if (!isComplete) throw std::runtime_error(fmt::format("cannot draw on a {}x{} texture", width, height));
}

}  // namespace engine::gl
