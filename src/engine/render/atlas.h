#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/world.h"

namespace engine {

struct Picture;

/// Glyphs and pictures, rasterised on first use and packed together on a few square pages. It holds no GL object.
class Atlas : public Service {
public:
    static constexpr int pageSide = 2048;
    /// On every page: plain white, and a soft spot.
    static constexpr Rect white{3, 3, 0, 0};
    static constexpr Rect glow{7, 1, 96, 96};

    struct Region {
        int Page = 0;
        /// In pixels of the page; empty when there is nothing to draw.
        Rect Area;
        /// Of a glyph's top left, from the pen.
        Vec2 Offset{0};
    };

    /// Pixels that the renderer has yet to copy to a page.
    struct Upload {
        int Page = 0;
        glm::ivec2 Position{0};
        Bitmap Pixels;
    };

    Atlas();

    /// Sizes are pixels; `thirds` moves the glyph right by that many thirds of one.
    Region Glyph(GlyphId glyph, float size, int thirds, float outline);
    /// The picture's subject, no larger than the size. A failure is logged once.
    Region Subject(const Picture& picture, glm::ivec2 size);

    /// Starts afresh if it has outgrown its budget. Call it only between frames.
    void Trim();
    void Clear();
    /// Rises with each clearing, after which no earlier region holds.
    int Generation() const { return _generation; }
    int PageCount() const { return _pageCount; }
    std::vector<Upload> TakeUploads();

private:
    struct Shelf {
        int Page = 0;
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    void AddPage();
    Shelf& ShelfFor(int width, int height);
    Region Add(const Bitmap& bitmap);

    std::unordered_map<uint64_t, Region> _glyphs;
    std::map<std::tuple<const Picture*, int, int>, Region> _subjects;
    std::vector<Shelf> _shelves;
    std::vector<Upload> _uploads;
    int _pageCount = 0;
    /// Rows of pages in use, counting all earlier pages as full. The renderer's textures grow with the rows used, so
    /// starting afresh soon keeps what earlier screens drew from holding memory.
    int _rowBudget = pageSide / 4;
    int _freeTop = 0;
    int _generation = 0;
    int _framesSinceClear = 0;
};

}  // namespace engine
