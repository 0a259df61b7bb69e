#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/world.h"

namespace engine {

struct Picture;

/// Glyphs and pictures, rasterised on first use and packed together on a few square pages. It holds no GL object.
///
/// Each page is filled from the top along a skyline, so that large pictures and small glyphs share rows.
class Atlas : public Service {
public:
    static constexpr int pageSide = 2048;
    /// The rows that a screen is first given, and the steps by which more are added once it needs them.
    static constexpr int firstRows = pageSide / 4;
    static constexpr int rowStep = pageSide / 8;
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
    /// A stretch of the open page's skyline: everything below `Top` is taken.
    struct Segment {
        int Left = 0;
        int Width = 0;
        int Top = 0;
    };

    void AddPage();
    /// Where a box of this size goes on the open page: as low as it can, then as far left. Null if it does not fit.
    std::optional<glm::ivec2> Place(int width, int height) const;
    void Raise(glm::ivec2 position, int width, int height);
    Region Add(const Bitmap& bitmap);

    std::unordered_map<uint64_t, Region> _glyphs;
    std::map<std::tuple<const Picture*, int, int>, Region> _subjects;
    /// From left to right, across the whole page.
    std::vector<Segment> _skyline;
    std::vector<Upload> _uploads;
    int _pageCount = 0;
    /// The rows, counting all earlier pages as full, that may be used before the atlas starts afresh. The renderer's
    /// textures grow with the rows used, so starting afresh soon keeps what earlier screens drew from holding memory.
    int _rowBudget = firstRows;
    /// The rows of the open page in use.
    int _pageTop = 0;
    int _generation = 0;
    int _framesSinceClear = 0;
};

}  // namespace engine
