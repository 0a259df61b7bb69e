#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/pictures/pictures.h"
#include "engine/render/text/fonts.h"

namespace engine {
namespace {

constexpr int shelfStep = 8;
/// Leaves room on a new page for its fixtures and the margins.
constexpr int largestSubject = Atlas::pageSide - 128;

/// What every page starts with, at the places that `Atlas::white` and `Atlas::glow` name.
Bitmap PaintFixtures() {
    Bitmap bitmap{static_cast<int>(Atlas::glow.Right()) + 1, static_cast<int>(Atlas::glow.Bottom()) + 1};
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const Vec2 point = Vec2{x, y} + 0.5f;
            const float distance = glm::distance(point, Atlas::glow.Center()) / (Atlas::glow.Width / 2);
            const float value = Atlas::white.Grown(2).Contains(point) ? 1 : 1 - glm::smoothstep(0.0f, 1.0f, distance);
            std::memset(bitmap.At(x, y), static_cast<int>(std::lround(value * 255)), 4);
        }
    }
    return bitmap;
}

Bitmap FitWithin(Bitmap bitmap, glm::ivec2 room) {
    if (bitmap.Width <= room.x && bitmap.Height <= room.y) return bitmap;
    const Vec2 size{bitmap.Width, bitmap.Height};
    const glm::ivec2 fitted = glm::max(glm::round(size * std::min(room.x / size.x, room.y / size.y)), 1.0f);
    return bitmap.Shrunk(fitted.x, fitted.y);
}

}  // namespace

Atlas::Atlas() {
    AddPage();
}

Atlas::Region Atlas::Glyph(GlyphId glyph, float size, int thirds, float outline) {
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(std::lround(pixels * 4)) & 0xffff; };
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
        Guarded("picture",
                [&] { region = Add(FitWithin(World::Get<Pictures>().Paint(picture, size.x, size.y), size)); });
    }
    return region;
}

void Atlas::Trim() {
    ++_framesSinceClear;
    const int rows = (_pageCount - 1) * pageSide + _freeTop;
    if (rows <= _rowBudget) return;
    // When one frame alone needs this much, clearing would only make every frame rasterise it all again.
    if (_framesSinceClear == 1) {
        _rowBudget = rows + pageSide / 8;
    } else {
        Clear();
    }
}

void Atlas::Clear() {
    _glyphs.clear();
    _subjects.clear();
    _shelves.clear();
    _uploads.clear();
    _pageCount = 0;
    // What one screen needed says nothing of the next; a screen that needs more raises it again on its first frame.
    _rowBudget = pageSide / 4;
    _framesSinceClear = 0;
    ++_generation;
    AddPage();
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

void Atlas::AddPage() {
    _uploads.push_back({_pageCount, {0, 0}, PaintFixtures()});
    const Bitmap& fixtures = _uploads.back().Pixels;
    _shelves.push_back({_pageCount++, 0, fixtures.Height, fixtures.Width});
    _freeTop = fixtures.Height;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    height = (height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= height && shelf.Height <= height * 5 / 4 && shelf.Used + width <= pageSide) return shelf;
    }
    if (_freeTop + height > pageSide) AddPage();
    _freeTop += height;
    return _shelves.emplace_back(Shelf{_pageCount - 1, _freeTop - height, height, 0});
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    // A transparent margin keeps neighbours, and what the page held before, out of filtering.
    Bitmap padded{bitmap.Width + 2, bitmap.Height + 2};
    for (int y = 0; y < bitmap.Height; ++y) {
        std::memcpy(padded.At(1, y + 1), bitmap.At(0, y), static_cast<size_t>(bitmap.Width) * 4);
    }
    Shelf& shelf = ShelfFor(padded.Width, padded.Height);
    const glm::ivec2 position{std::exchange(shelf.Used, shelf.Used + padded.Width), shelf.Top};
    _uploads.push_back({shelf.Page, position, std::move(padded)});
    const Vec2 size{bitmap.Width, bitmap.Height};
    return {shelf.Page, {position.x + 1.0f, position.y + 1.0f, size.x, size.y}};
}

}  // namespace engine
