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

TEST_F(PngFile, ASurfaceIsWrittenOpaqueAndReadsBackPixelForPixel) {
    constexpr int width = 37;
    constexpr int height = 53;
    const gl::RenderTarget target = PaintedTarget(width, height);
    const std::filesystem::path file = DataFolder.Path() / "surface.png";
    target.AsSurface().SaveOpaquePng(file);

    const Bitmap loaded = Bitmap::LoadPng(file);
    ASSERT_EQ(loaded.Width, width);
    ASSERT_EQ(loaded.Height, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) ASSERT_EQ(loaded.ColorAt(x, y), PatternAt(x, y, 255)) << x << ", " << y;
    }
}

TEST_F(PngFile, EveryChunkCarriesTheChecksumOfItsTypeAndData) {
    const std::filesystem::path file = DataFolder.Path() / "chunks.png";
    PaintedTarget(5, 300).AsSurface().SaveOpaquePng(file);
    std::ifstream stream{file, std::ios::binary};
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>{stream}, {}};
    const auto bigEndian = [&](size_t at) {
        return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    std::string types;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = bigEndian(at);
        ASSERT_LE(at + 12 + length, bytes.size());
        const std::string type{bytes.begin() + static_cast<ptrdiff_t>(at) + 4,
                               bytes.begin() + static_cast<ptrdiff_t>(at) + 8};
        EXPECT_EQ(crc32(0, bytes.data() + at + 4, length + 4), bigEndian(at + 8 + length)) << type;
        types += type + " ";
        at += 12 + length;
    }
    EXPECT_THAT(types, testing::StartsWith("IHDR IDAT"));
    EXPECT_THAT(types, testing::EndsWith("IEND "));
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
