/*
 * Builds small GL programs repeatedly and checks which come from the compiler and which from files
 * kept on disk. Build fills the window with one program and reports whether the compiled count
 * moved and what colour a pixel took. Kept lists the files, so that a test can count, read and
 * overwrite them between two builds of the same source.
 */
#include "engine/render/gl/kept_programs.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); }
)";

std::string FragmentSource(std::string_view fill) {
    return fmt::format("out vec4 color;\nvoid main() {{ color = vec4({}); }}\n", fill);
}

class KeptProgramsTest : public EngineTest {
protected:
    std::filesystem::path Folder() const { return DataFolder.Path() / "programs"; }

    std::vector<std::filesystem::path> Kept() const {
        std::vector<std::filesystem::path> files;
        // directory_iterator throws for a missing folder, so a folder that was never made counts
        // as holding nothing.
        if (exists(Folder()))
            std::ranges::copy(std::filesystem::directory_iterator{Folder()}, std::back_inserter(files));
        std::ranges::sort(files);
        return files;
    }

    /// Builds the program, and gives whether the compiler built it, and the colour it paints the window.
    std::pair<bool, Color> Build(std::string_view fill) {
        const gl::Surface surface = World::Get<Window>().BeginFrame();
        const uint64_t compiled = gl::CompiledProgramCount();
        const gl::Program program{vertexSource, FragmentSource(fill)};
        const bool isCompiled = gl::CompiledProgramCount() != compiled;

        surface.Clear(Color::Black);
        // One triangle covers the whole window: its long side runs along x + y = 2 and so only
        // touches the corner (1, 1) of the clip square.
        constexpr std::array<float, 6> corners{-1, -1, 3, -1, -1, 3};
        gl::Buffer buffer;
        buffer.Upload(corners.data(), sizeof corners, gl::Buffer::Usage::Static);
        gl::VertexArray array;
        array.Attach(buffer, 2 * sizeof(float), {{0, 2, 0}});
        program.Use();
        glDisable(GL_BLEND);
        array.Draw(0, 3);
        return {isCompiled, surface.Read().ColorAt(5, 5)};
    }
};

TEST_F(KeptProgramsTest, AProgramIsCompiledOnceAndThenLoadedAsKept) {
    EXPECT_EQ(Build("1.0, 0.0, 0.0, 1.0"), std::pair(true, Color{1, 0, 0}));
    EXPECT_EQ(Kept().size(), 1U);
    EXPECT_EQ(Build("1.0, 0.0, 0.0, 1.0"), std::pair(false, Color{1, 0, 0}));
    EXPECT_EQ(Build("0.0, 0.0, 1.0, 1.0"), std::pair(true, Color{0, 0, 1}));
    EXPECT_EQ(Kept().size(), 2U);
}

TEST_F(KeptProgramsTest, WhatCannotBeLoadedIsCompiledAndKeptAfresh) {
    constexpr std::string_view redFill = "1.0, 0.0, 0.0, 1.0";
    Build(redFill);
    const std::filesystem::path file = Kept().at(0);
    const std::string red = ReadFile(file).value();
    Build("0.0, 1.0, 0.0, 1.0");
    const std::vector<std::filesystem::path> files = Kept();
    ASSERT_EQ(files.size(), 2U);
    // The files are sorted by name, so the newer one may come first; it is picked out as the one
    // that is not red's.
    const std::string green = ReadFile(files[0] == file ? files[1] : files[0]).value();

    // The spoilt binary keeps its full length and differs only in its last 16 bytes, so a check of
    // the size alone would let it through.
    const struct {
        const char* Case;
        std::string Bytes;
    } cases[]{
        {"empty", ""},
        {"another program's", green},
        {"cut short", red.substr(0, red.size() / 2)},
        {"a spoilt binary", red.substr(0, red.size() - 16) + std::string(16, '\x5a')},
        {"a key that claims more than is there", red.substr(0, 20) + std::string("\xff\xff\xff\x7f", 4)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before Build looks for them.
        std::ofstream{file, std::ios::binary | std::ios::trunc} << bytes;
        EXPECT_EQ(Build(redFill), std::pair(true, Color{1, 0, 0}));
        // The damaged file must be replaced by the very bytes of the first compile, and the next
        // build must load them.
        EXPECT_EQ(ReadFile(file), red);
        EXPECT_EQ(Build(redFill), std::pair(false, Color{1, 0, 0}));
    }
}

TEST_F(KeptProgramsTest, NothingIsKeptWithoutAFolderAndAFolderThatCannotBeMadeOnlyCostsTime) {
    gl::KeepProgramsIn({});
    EXPECT_EQ(Build("1.0, 1.0, 0.0, 1.0"), std::pair(true, Color{1, 1, 0}));
    EXPECT_TRUE(Kept().empty());

    // A plain file stands where the parent folder would have to be, so "programs" cannot be
    // created beneath it.
    std::ofstream{DataFolder.Path() / "file"} << "not a folder";
    gl::KeepProgramsIn(DataFolder.Path() / "file" / "programs");
    EXPECT_EQ(Build("1.0, 1.0, 0.0, 1.0"), std::pair(true, Color{1, 1, 0}));
    EXPECT_EQ(Build("1.0, 1.0, 0.0, 1.0"), std::pair(true, Color{1, 1, 0}));
}

}  // namespace
}  // namespace engine
