/*
 * Packs glyphs and painted pictures into square pages and queues their pixels as uploads for the
 * caller to take. The first request for a key makes, pads and places the image; later ones return
 * the same region until the atlas is cleared. Free room is tracked for the newest page alone, as a
 * skyline of segments from left to right, each holding the row from which its columns are free.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/pictures/pictures.h"
#include "engine/render/text/fonts.h"

namespace engine {
namespace {

/// Leaves room on a new page for its fixtures and the margins.
constexpr int largestSubject = Atlas::pageSide - 128;

/// What every page starts with, at the places that `Atlas::white` and `Atlas::glow` name.
Bitmap PaintFixtures() {
    Bitmap bitmap{static_cast<int>(Atlas::glow.Right()) + 1, static_cast<int>(Atlas::glow.Bottom()) + 1};
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const Vec2 point = Vec2{x, y} + 0.5f;
            const float distance = glm::distance(point, Atlas::glow.Center()) / (Atlas::glow.Width / 2);
            // The glow falls from 1 at its centre to 0 at half its width: a quarter of the way out
            // it is about 0.844, stored as 215 in all four bytes.
            const float value = Atlas::white.Grown(2).Contains(point) ? 1 : 1 - glm::smoothstep(0.0f, 1.0f, distance);
            std::memset(bitmap.At(x, y), static_cast<int>(std::lround(value * 255)), 4);
        }
    }
    return bitmap;
}

Bitmap FitWithin(Bitmap bitmap, glm::ivec2 room) {
    if (bitmap.Width <= room.x && bitmap.Height <= room.y) return bitmap;
    const Vec2 size{bitmap.Width, bitmap.Height};
    // The smaller ratio keeps the proportions: 400x100 in a room of 200x200 becomes 200x50. The
    // floor of 1 keeps a very thin picture from rounding to nothing.
    const glm::ivec2 fitted = glm::max(glm::round(size * std::min(room.x / size.x, room.y / size.y)), 1.0f);
    return bitmap.Shrunk(fitted.x, fitted.y);
}

}  // namespace

Atlas::Atlas() {
    AddPage();
}

Atlas::Region Atlas::Glyph(GlyphId glyph, float size, int thirds, float outline) {
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels * 4)) & 0xffff; };
    // Each part has its own bits: font from 56, thirds from 48, index from 32, size from 16,
    // outline from 0. Sizes 12.2 and 12.3 both round to 49 quarters and share an entry.
    const uint64_t key = uint64_t{glyph.Font} << 56 | static_cast<uint64_t>(thirds) << 48 |
                         uint64_t{glyph.Index} << 32 | quarters(size) << 16 | quarters(outline);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphImage image = Fonts::Shared().Rasterize(glyph, size, thirds / 3.0f, quarters(outline) / 4.0f);
        entry->second = Add(image.Pixels);
        entry->second.Offset = image.Offset;
    }
    return entry->second;
}

Atlas::Region Atlas::Subject(const Picture& picture, glm::ivec2 size) {
    size = glm::clamp(size, 1, largestSubject);
    const auto [entry, isNew] = _subjects.try_emplace({&picture, size.x, size.y});
    Region& region = entry->second;
    if (isNew) {
        // When painting fails, the empty region entered above stays, so the picture is not tried
        // again until the atlas is cleared.
        Guarded("picture",
                [&] { region = Add(FitWithin(World::Get<Pictures>().Paint(picture, size.x, size.y), size)); });
    }
    return region;
}

// Counts frames by its own calls, so it has to be called once a frame.
void Atlas::Trim() {
    ++_framesSinceClear;
    const int rows = (_pageCount - 1) * pageSide + _pageTop;
    if (rows <= _rowBudget) return;
    // When one frame alone needs this much, clearing would only make every frame rasterise it all again.
    if (_framesSinceClear == 1) {
        _rowBudget = rows + rowStep;
    } else {
        Clear();
    }
}

void Atlas::Clear() {
    _glyphs.clear();
    _subjects.clear();
    _skyline.clear();
    // Uploads not yet taken belong to the dropped pages, whose numbers start again from 0.
    _uploads.clear();
    _pageCount = 0;
    // What one screen needed says nothing of the next; a screen that needs more raises it again on its first frame.
    _rowBudget = firstRows;
    _framesSinceClear = 0;
    // Regions handed out earlier no longer match the pages, and the new number marks that.
    ++_generation;
    AddPage();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void Atlas::AddPage() {
    _uploads.push_back({_pageCount++, {0, 0}, PaintFixtures()});
    const Bitmap& fixtures = _uploads.back().Pixels;
    // Replacing the skyline gives up whatever room the page before still had.
    _skyline = {{0, fixtures.Width, fixtures.Height}, {fixtures.Width, pageSide - fixtures.Width, 0}};
    _pageTop = fixtures.Height;
}

// Tries each segment's left edge, resting the piece on the greatest top it spans. With tops of 30
// up to column 40 and 0 beyond, a piece 10 wide goes to column 40, row 0. Ties go to the leftmost.
std::optional<glm::ivec2> Atlas::Place(int width, int height) const {
    std::optional<glm::ivec2> best;
    for (auto first = _skyline.begin(); first != _skyline.end() && first->Left + width <= pageSide; ++first) {
        const int right = first->Left + width;
        int top = 0;
        for (auto segment = first; segment != _skyline.end() && segment->Left < right; ++segment) {
            top = std::max(top, segment->Top);
        }
        if (top + height <= pageSide && (!best || top < best->y)) best = glm::ivec2{first->Left, top};
    }
    return best;
}

// The position must come from `Place`. A 30x50 piece at column 0, row 20 turns the segment {0,
// 100, 20} into {0, 30, 70} and {30, 70, 20}.
void Atlas::Raise(glm::ivec2 position, int width, int height) {
    const int right = position.x + width;
    std::vector<Segment> raised;
    raised.reserve(_skyline.size() + 2);
    for (const Segment& segment : _skyline) {
        const int end = segment.Left + segment.Width;
        if (end <= position.x || segment.Left >= right) {
            raised.push_back(segment);
            continue;
        }
        if (segment.Left < position.x) raised.push_back({segment.Left, position.x - segment.Left, segment.Top});
        // Just one overlapped segment starts at or before the piece, so the piece is added once.
        if (segment.Left <= position.x) raised.push_back({position.x, width, position.y + height});
        if (end > right) raised.push_back({right, end - right, segment.Top});
    }
    // Neighbours at one height become one, which keeps the skyline short.
    _skyline.clear();
    for (const Segment& segment : raised) {
        if (!_skyline.empty() && _skyline.back().Top == segment.Top) {
            _skyline.back().Width += segment.Width;
        } else {
            _skyline.push_back(segment);
        }
    }
    _pageTop = std::max(_pageTop, position.y + height);
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    // A transparent margin keeps neighbours, and what the page held before, out of filtering.
    Bitmap padded{bitmap.Width + 2, bitmap.Height + 2};
    for (int y = 0; y < bitmap.Height; ++y) {
        std::memcpy(padded.At(1, y + 1), bitmap.At(0, y), static_cast<size_t>(bitmap.Width) * 4);
    }
    std::optional<glm::ivec2> place = Place(padded.Width, padded.Height);
    if (!place) {
        AddPage();
        place = Place(padded.Width, padded.Height);
    }
    // Throws if the piece does not fit even on a new page.
    const glm::ivec2 position = place.value();
    Raise(position, padded.Width, padded.Height);
    const int page = _pageCount - 1;
    _uploads.push_back({page, position, std::move(padded)});
    const Vec2 size{bitmap.Width, bitmap.Height};
    // The region leaves out the margin: a 10x10 image takes 12x12, and placed at (40, 0) its
    // region starts at (41, 1).
    return {page, {position.x + 1.0f, position.y + 1.0f, size.x, size.y}};
}

}  // namespace engine
