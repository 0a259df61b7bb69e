/*
 * Decodes PNG and SVG pictures into premultiplied RGBA bytes, writes such bytes back as PNG files
 * and makes smaller copies by area averaging. Both loaders end in `TakeSurface`, which turns a
 * missing surface into an exception, so a caller gets a complete bitmap or none. Premultiplication
 * happens once on loading and is undone only in the copied rows that `SavePng` writes.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/png_writer.h"

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// Takes ownership of `loaded`, which may be null: that is how the loaders pass on a failure to
// open or decode.
Bitmap TakeSurface(SDL_Surface* loaded, std::string_view name) {
    const SurfacePointer source{loaded, SDL_FreeSurface};
    const SurfacePointer rgba{loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                              SDL_FreeSurface};
    if (!rgba) Fail(fmt::format("read {}", name));

    Bitmap bitmap{rgba->w, rgba->h};
    uint8_t* to = bitmap.Pixels.data();
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows are found by the pitch, since SDL may pad them beyond four bytes a pixel.
        const auto* from = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < bitmap.Width; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at opacity 128 gives 25727 / 255, which is
            // 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height * 4) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    const StreamPointer stream{SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose};
    return TakeSurface(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr, file.string());
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    // SDL reads the caller's memory without copying it, so decoding has to finish before `svg`
    // goes away, as it does here.
    const StreamPointer stream{SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose};
    return TakeSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr, "an icon");
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    PngWriter png{file, Width, Height};
    std::vector<uint8_t> row(static_cast<size_t>(Width) * 4);
    for (int y = 0; y < Height; ++y) {
        std::copy_n(At(0, y), row.size(), row.begin());
        // The file holds straight colours.
        for (uint8_t* pixel = row.data(); pixel != row.data() + row.size(); pixel += 4) {
            // Zero would divide by zero, and full opacity leaves the colours as they are.
            if (pixel[3] == 0 || pixel[3] == 255) continue;
            // A colour brighter than its opacity allows, such as 100 at 50, would come to 510,
            // hence the limit.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
        }
        png.AddRow(row);
    }
    png.Finish();
}

void MakeOpaque(std::span<uint8_t> pixels) {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
}

Color Bitmap::ColorAt(int x, int y) const {
    const uint8_t* pixel = At(x, y);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

// Weighs each source pixel by the area that falls under the new one. From 3 columns to 2 the step
// is 1.5, so the first takes column 0 whole and half of column 1.
Bitmap Bitmap::Shrunk(int width, int height) const {
    Bitmap result{width, height};
    const Vec2 step = Vec2{Width, Height} / Vec2{width, height};
    const auto overlap = [](int pixel, float from, float to) {
        return std::min(pixel + 1.0f, to) - std::max<float>(pixel, from);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 from = Vec2{x, y} * step;
            // Rounding in the step could reach past the last row or column, where `At` would read
            // outside the pixels.
            const Vec2 to = glm::min(from + step, Vec2{Width, Height});
            Vec4 sum{0};
            for (int row = static_cast<int>(from.y); row < to.y; ++row) {
                for (int column = static_cast<int>(from.x); column < to.x; ++column) {
                    const uint8_t* pixel = At(column, row);
                    const float weight = overlap(column, from.x, to.x) * overlap(row, from.y, to.y);
                    sum += Vec4{pixel[0], pixel[1], pixel[2], pixel[3]} * weight;
                }
            }
            const Vec4 mean = glm::min(sum / (step.x * step.y) + 0.5f, 255.0f);
            for (int channel = 0; channel < 4; ++channel)
                result.At(x, y)[channel] = static_cast<uint8_t>(mean[channel]);
        }
    }
    return result;
}

}  // namespace engine
