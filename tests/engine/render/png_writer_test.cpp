#include "engine/render/png_writer.h"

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

    // Stricter readers refuse a file whose closing chunk has a wrong checksum; that chunk is the same in every file.
    std::ifstream read{file, std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{read}, {}};
    EXPECT_TRUE(bytes.ends_with(std::string_view{"\0\0\0\0IEND\xAE\x42\x60\x82", 12}));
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
