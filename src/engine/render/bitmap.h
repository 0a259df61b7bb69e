#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// A rectangle of whole pixels; y grows downwards.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory: red, green, blue and opacity bytes, the colours premultiplied by the opacity, top row first.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    /// Both throw `std::runtime_error` when the picture cannot be read.
    static Bitmap LoadPng(const std::filesystem::path& file);
    static Bitmap FromSvg(std::string_view svg, int width, int height);
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool IsEmpty() const { return Pixels.empty(); }
    uint8_t* At(int x, int y) { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
    Color ColorAt(int x, int y) const;
    /// Each new pixel is the mean of those that it covers.
    Bitmap Shrunk(int width, int height) const;

    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// Sets the opacity of every pixel to full, as a window ignores whatever opacity drawing has left behind.
void MakeOpaque(std::span<uint8_t> pixels);

}  // namespace engine
