#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

/// Owners of OpenGL ES 3.0 objects. Make them only while drawing; the context outlives every service but the window.
namespace engine::gl {

/// Owns the name of one GL object.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name() = default;
    Name(unsigned id, Deleter deleter) : _id(id), _deleter(deleter) {}
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    Deleter _deleter = nullptr;
};

/// A linked pair of shaders.
class Program {
public:
    /// The sources go without `#version` and precision lines. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;
    int Location(const char* uniform) const;
    /// These need the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, std::span<const Mat4> values) const;

private:
    Name _name;
};

/// The programs built by the compiler since the program began, rather than loaded as kept.
uint64_t CompiledProgramCount();

/// Lets the driver free what it keeps for building programs. Call it once a set of programs is built; a later one still
/// builds, at the cost of the driver preparing its compiler again.
void ReleaseCompiler();

/// Vertices, instances or 32-bit indices.
class Buffer {
public:
    enum class Kind { Vertices, Indices };
    enum class Usage { Static, EveryFrame };

    explicit Buffer(Kind kind = Kind::Vertices);

    void Upload(const void* data, size_t bytes, Usage usage);
    template <class T>
    void Upload(const std::vector<T>& items, Usage usage) {
        Upload(items.data(), items.size() * sizeof(T), usage);
    }
    unsigned Id() const { return _name.Id(); }

private:
    Name _name;
    Kind _kind;
};

/// One input of a vertex shader.
struct Attribute {
    /// `Fraction` is a byte that reads as 0 to 1.
    enum class Type { Float, Fraction, Byte };

    int Location = 0;
    int Count = 0;
    size_t Offset = 0;
    Type Format = Type::Float;
};

/// Buffers tied to a shader's inputs. It draws triangles, and counts its draw calls.
class VertexArray {
public:
    enum class Rate { PerVertex, PerInstance };

    VertexArray();

    void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                Rate rate = Rate::PerVertex);
    void AttachIndices(const Buffer& indices);
    void Draw(size_t firstVertex, size_t count, size_t instances = 1) const;
    void DrawIndexed(size_t firstIndex, size_t count, size_t instances = 1) const;

private:
    Name _name;
};

/// The draw calls made since the program began.
uint64_t DrawCallCount();

/// A byte for each channel, filtered smoothly and clamped at the edges.
class Texture {
public:
    /// A mask keeps only the opacity of what it is given, and reads as that opacity in every channel, so that the
    /// program that draws a colour texture draws it too.
    enum class Format { Rgba, Mask };

    Texture(int width, int height, Format format = Format::Rgba);

    void Upload(const Bitmap& bitmap, int x = 0, int y = 0);
    /// Copies the top left of another colour texture to the same place in this one.
    void CopyFrom(const Texture& source, int width, int height);
    void Bind(int unit = 0) const;
    unsigned Id() const { return _name.Id(); }

private:
    Name _name;
    Format _format;
};

/// Something to draw on: the window, or a render target.
struct Surface {
    unsigned Framebuffer = 0;
    int Width = 0;
    int Height = 0;

    /// Draws on all of it from now on: sets the viewport and ends the scissor test.
    void Bind() const;
    /// Both take pixels from the top left. `SetScissor` also starts the test.
    void SetViewport(const PixelRect& rect) const;
    void SetScissor(const PixelRect& rect) const;
    /// Binds it, and clears colour and depth.
    void Clear(Color color) const;
    /// The same for a part of it, which the scissor is left on.
    void Clear(Color color, const PixelRect& part) const;
    Bitmap Read() const;
    /// Writes it to a PNG file as a window shows it, every pixel opaque, reading only a band of rows at a time. Throws
    /// `std::runtime_error` when the file cannot be written.
    void SaveOpaquePng(const std::filesystem::path& file) const;
};

/// A texture that can be drawn on. Its depth has 16 bits, which the world's near and far planes leave fine enough at
/// the distances of its cameras, for half the memory of 24.
class RenderTarget {
public:
    enum class Depth { Kept, None };

    RenderTarget(int width, int height, Depth depth = Depth::Kept);

    Surface AsSurface() const { return {_framebuffer.Id(), _width, _height}; }
    const Texture& ColorTexture() const { return _color; }
    /// Reads as a shade of red, from 0 at the near plane to 1 at the far one.
    void BindDepth(int unit) const;
    bool HasSize(int width, int height) const { return width == _width && height == _height; }

private:
    int _width;
    int _height;
    Texture _color;
    Name _depth;
    Name _framebuffer;
};

}  // namespace engine::gl
