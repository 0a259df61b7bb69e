#include "engine/render/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using PngFile = EngineTest;

/// A colour of its own for each pixel of a small picture, so that a row, a column or a channel out of place shows.
Color PatternAt(int x, int y, int alpha) {
    return Color::Bytes(x * 7, y * 4, (x * 3 + y * 11) % 256, alpha);
}

/// Odd in width, and taller than a few bands of rows.
gl::RenderTarget PaintedTarget(int width, int height) {
    World::Get<Window>().BeginFrame();
    gl::RenderTarget target{width, height, gl::RenderTarget::Depth::None};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) target.AsSurface().Clear(PatternAt(x, y, 90), {x, y, 1, 1});
    }
    return target;
}

/// The type of each chunk whose checksum is wrong; a strict reader refuses the file for any.
std::vector<std::string> BadChunks(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>{stream}, {}};
    const auto number = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    std::vector<std::string> bad;
    for (size_t at = 8; at + 12 <= bytes.size(); at += 12 + number(at)) {
        const uint32_t length = number(at);
        if (crc32(0, bytes.data() + at + 4, length + 4) != number(at + 8 + length))
            bad.emplace_back(bytes.begin() + at + 4, bytes.begin() + at + 8);
    }
    return bad;
}

TEST_F(PngFile, ASurfaceIsWrittenOpaqueAndReadsBackPixelForPixel) {
    constexpr int width = 37;
    constexpr int height = 53;
    const gl::RenderTarget target = PaintedTarget(width, height);
    const std::filesystem::path file = DataFolder.Path() / "surface.png";
    target.AsSurface().SaveOpaquePng(file);

    EXPECT_EQ(BadChunks(file), std::vector<std::string>{});
    const Bitmap loaded = Bitmap::LoadPng(file);
    ASSERT_EQ(loaded.Width, width);
    ASSERT_EQ(loaded.Height, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) ASSERT_EQ(loaded.ColorAt(x, y), PatternAt(x, y, 255)) << x << ", " << y;
    }
}

TEST_F(PngFile, AFileThatCannotBeWrittenThrows) {
    // A folder that is not there, and a full device: the picture is so small that writing it to the device fails only
    // when the file is closed.
    const gl::RenderTarget target = PaintedTarget(3, 3);
    for (const std::filesystem::path& file :
         {DataFolder.Path() / "absent" / "a.png", std::filesystem::path{"/dev/full"}}) {
        EXPECT_THROW(target.AsSurface().SaveOpaquePng(file), std::runtime_error) << file;
    }
}

}  // namespace
}  // namespace engine
