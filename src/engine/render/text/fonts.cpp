#include "engine/render/text/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "engine/platform/paths.h"

namespace engine {
namespace {

enum FontIndex : uint16_t { Regular, Italic, Bold, BoldItalic, Title, Fallback };
constexpr std::array fontNames{"regular", "italic", "bold", "bold-italic", "title", "fallback"};

FontIndex ChooseFont(char32_t character, Typeface face, bool isBold, bool isItalic) {
    if (face == Typeface::Title) {
        // The title font's figures are old-style: its 1 reads as an I.
        const bool isFigure = character >= '0' && character <= '9';
        return isItalic ? BoldItalic : isFigure ? Bold : Title;
    }
    return static_cast<FontIndex>((isBold ? Bold : Regular) + (isItalic ? 1 : 0));
}

FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphImage image{{static_cast<int>(source.width), static_cast<int>(source.rows)}, {glyph.left, -glyph.top}};
    for (int y = 0; y < image.Pixels.Height; ++y) {
        const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < image.Pixels.Width; ++x) std::memset(image.Pixels.At(x, y), row[x], 4);
    }
    return image;
}

}  // namespace

struct Fonts::Library {
    ~Library() {
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(FreeType);
    }

    FT_Library FreeType = nullptr;
    FT_Stroker Stroker = nullptr;
    std::array<FT_Face, fontNames.size()> Faces{};
    std::array<std::unordered_map<char32_t, Metrics>, fontNames.size()> Known;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->FreeType) || FT_Stroker_New(_library->FreeType, &_library->Stroker)) {
        throw std::runtime_error("cannot start the font library");
    }
    for (size_t i = 0; i < fontNames.size(); ++i) {
        const auto file = ShareFolder() / "fonts" / fmt::format("{}.ttf", fontNames[i]);
        if (FT_New_Face(_library->FreeType, file.c_str(), 0, &_library->Faces[i])) {
            throw std::runtime_error(fmt::format("cannot open the font {}", file.string()));
        }
    }
}

Fonts::~Fonts() = default;

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Metrics Fonts::Find(char32_t character, Typeface face, bool isBold, bool isItalic) {
    FontIndex font = ChooseFont(character, face, isBold, isItalic);
    const auto [entry, isNew] = _library->Known[font].try_emplace(character);
    if (!isNew) return entry->second;

    if (FT_Get_Char_Index(_library->Faces[font], character) == 0) font = Fallback;
    FT_Face source = _library->Faces[font];
    const FT_UInt index = FT_Get_Char_Index(source, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(source, index, FT_LOAD_NO_SCALE, &advance);
    return entry->second = {{font, static_cast<uint16_t>(index)}, static_cast<float>(advance) / source->units_per_EM};
}

float Fonts::Kerning(GlyphId left, GlyphId right) const {
    FT_Face face = _library->Faces[left.Font];
    FT_Vector kerning{};
    if (left.Font == right.Font) FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphImage Fonts::Rasterize(GlyphId glyph, float size, float shift, float outline) {
    FT_Face face = _library->Faces[glyph.Font];
    FT_Glyph shape = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_library->Stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, _library->Stroker, false, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned{shape, FT_Done_Glyph};
    return isDrawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphImage{};
}

}  // namespace engine
