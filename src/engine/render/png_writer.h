#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// Writes a PNG file of 8-bit red, green, blue and opacity, not premultiplied, a row at a time, so that the picture
/// never has to be whole in memory. Every failure throws `std::runtime_error`, naming the file; a writer that is
/// dropped before `Finish` leaves an incomplete file, which nobody has been told was written.
class PngWriter {
public:
    PngWriter(const std::filesystem::path& file, int width, int height);
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter();

    /// The next row, top first: four bytes for each pixel of the width.
    void AddRow(std::span<const uint8_t> row);
    /// Needs every row, and closes the file.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace engine
