/*
 * Finds, shapes and rasterises glyphs with FreeType and HarfBuzz. Find picks a font for a
 * character and measures it; Shape splits text by script and lets ShapeScript turn each stretch
 * into glyphs; Rasterize draws one glyph at a size. Find and Shape measure in fractions of the
 * font size, so their results serve every size. The faces, the stroker and the shaping buffer are
 * shared and altered by these calls, so calls must not overlap.
 */
#include "engine/render/text/fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "engine/platform/paths.h"

namespace engine {
namespace {

// The values index fontNames and the arrays sized by it, so both orders must match. ChooseFont
// also counts on each italic following its upright: Bold + 1 is BoldItalic.
enum FontIndex : uint16_t { Regular, Italic, Bold, BoldItalic, Title, Fallback };
constexpr std::array fontNames{"regular", "italic", "bold", "bold-italic", "title", "fallback"};

FontIndex ChooseFont(char32_t character, Typeface face, bool isBold, bool isItalic) {
    if (face == Typeface::Title) {
        // The title font's figures are old-style: its 1 reads as an I.
        const bool isFigure = character >= '0' && character <= '9';
        // Italic wins over the figure rule, and isBold has no say in titles.
        return isItalic ? BoldItalic : isFigure ? Bold : Title;
    }
    return static_cast<FontIndex>((isBold ? Bold : Regular) + (isItalic ? 1 : 0));
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

bool IsScriptless(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// Where the first script of `characters` gives way to another; figures, signs and marks go with the script around.
size_t ScriptEnd(std::span<const char32_t> characters, hb_script_t& script) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    script = HB_SCRIPT_COMMON;
    for (size_t i = 0; i < characters.size(); ++i) {
        const hb_script_t next = hb_unicode_script(unicode, characters[i]);
        if (IsScriptless(next)) continue;
        if (IsScriptless(script)) {
            script = next;
        } else if (next != script) {
            // This is never 0, as the first character cannot differ from a script not yet set, so
            // Shape always moves on. For a Latin letter, a figure and a Cyrillic letter it is 2:
            // the figure stays with the letter before it.
            return i;
        }
    }
    return characters.size();
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    // FreeType measures top upwards from the baseline, while the image's offset runs downwards.
    GlyphImage image{{static_cast<int>(source.width), static_cast<int>(source.rows)}, {glyph.left, -glyph.top}};
    for (int y = 0; y < image.Pixels.Height; ++y) {
        const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        // The coverage goes into all four channels, which makes white premultiplied by its
        // opacity.
        for (int x = 0; x < image.Pixels.Width; ++x) std::memset(image.Pixels.At(x, y), row[x], 4);
    }
    return image;
}

}  // namespace

struct Fonts::Library {
    // The shapers hold references to the faces, so they go before FreeType, which closes what is
    // left of the faces itself. If the constructor throws part way, the rest is still null, which
    // these calls accept.
    ~Library() {
        hb_buffer_destroy(Buffer);
        for (hb_font_t* shaper : Shapers) hb_font_destroy(shaper);
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(FreeType);
    }

    /// Sets one script's stretch of a run, and gives each of its characters what it became.
    void ShapeScript(uint16_t font, hb_script_t script, std::span<const char32_t> characters, std::span<Shaped> shaped);

    FT_Library FreeType = nullptr;
    FT_Stroker Stroker = nullptr;
    std::array<FT_Face, fontNames.size()> Faces{};
    /// The same faces, read by the shaper in font units so that its measures hold at every size.
    std::array<hb_font_t*, fontNames.size()> Shapers{};
    std::array<uint16_t, fontNames.size()> Blanks{};
    hb_buffer_t* Buffer = nullptr;
    // Keyed by the font chosen first, even where the glyph came from the fallback.
    std::array<std::unordered_map<char32_t, Metrics>, fontNames.size()> Known;
};

void Fonts::Library::ShapeScript(uint16_t font, hb_script_t script, std::span<const char32_t> characters,
                                 std::span<Shaped> shaped) {
    hb_buffer_clear_contents(Buffer);
    static_assert(sizeof(char32_t) == sizeof(uint32_t));
    const auto count = static_cast<int>(characters.size());
    // Clusters count from the start of this stretch, so they index shaped directly.
    hb_buffer_add_utf32(Buffer, reinterpret_cast<const uint32_t*>(characters.data()), count, 0, count);
    hb_buffer_set_direction(Buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(Buffer, script);
    // Keeps a mark in a cluster of its own, so that each character still has its place.
    hb_buffer_set_cluster_level(Buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(Shapers[font], Buffer, nullptr, 0);

    unsigned int glyphCount = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(Buffer, &glyphCount);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(Buffer, &glyphCount);
    const auto unitsPerEm = static_cast<float>(Faces[font]->units_per_EM);
    const GlyphId blank{font, Blanks[font]};
    // A character that merges into another's glyph gets none of its own, so it keeps this space
    // glyph and draws nothing.
    std::ranges::fill(shaped, Shaped{blank});
    // Left to right, a cluster's glyphs come together and clusters rise; each is drawn from its first character.
    for (unsigned int i = 0; i < glyphCount;) {
        const unsigned int begin = infos[i].cluster;
        Shaped& first = shaped[begin];
        first.Id = {font, static_cast<uint16_t>(infos[i].codepoint)};
        first.Shift = Vec2{positions[i].x_offset, -positions[i].y_offset} / unitsPerEm;
        // What else the cluster holds adds only its advance: no font of the game splits a letter of its scripts.
        for (; i < glyphCount && infos[i].cluster == begin; ++i) first.Advance += positions[i].x_advance / unitsPerEm;
        const size_t end = i < glyphCount ? infos[i].cluster : shaped.size();
        // A ligature's width is split evenly so that each character has a place. If three
        // characters share a glyph 0.9 wide, each gets 0.3, and the last two are marked as joined.
        const float share = first.Advance / static_cast<float>(end - begin);
        for (size_t character = begin; character < end; ++character) {
            shaped[character].Advance = share;
            shaped[character].IsJoined = character > begin;
        }
    }
}

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->FreeType) || FT_Stroker_New(_library->FreeType, &_library->Stroker)) {
        throw std::runtime_error("cannot start the font library");
    }
    for (size_t i = 0; i < fontNames.size(); ++i) {
        const auto file = ShareFolder() / "fonts" / fmt::format("{}.ttf", fontNames[i]);
        if (FT_New_Face(_library->FreeType, file.c_str(), 0, &_library->Faces[i])) {
            throw std::runtime_error(fmt::format("cannot open the font {}", file.string()));
        }
        // This takes its own reference to the FreeType face, and the font made from it keeps it
        // alive after the destroy below.
        hb_face_t* face = hb_ft_face_create_referenced(_library->Faces[i]);
        _library->Shapers[i] = hb_font_create(face);
        hb_face_destroy(face);
        const auto unitsPerEm = static_cast<int>(_library->Faces[i]->units_per_EM);
        hb_font_set_scale(_library->Shapers[i], unitsPerEm, unitsPerEm);
        _library->Blanks[i] = static_cast<uint16_t>(FT_Get_Char_Index(_library->Faces[i], ' '));
    }
    _library->Buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(_library->Buffer)) throw std::runtime_error("cannot start the text shaper");
}

Fonts::~Fonts() = default;

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Metrics Fonts::Find(char32_t character, Typeface face, bool isBold, bool isItalic) {
    FontIndex font = ChooseFont(character, face, isBold, isItalic);
    // The slot is made first and stays under the chosen font when font changes to Fallback below,
    // so the next lookup finds it at once.
    const auto [entry, isNew] = _library->Known[font].try_emplace(character);
    if (!isNew) return entry->second;

    if (FT_Get_Char_Index(_library->Faces[font], character) == 0) font = Fallback;
    FT_Face source = _library->Faces[font];
    // If the fallback lacks the character too, this is 0, the font's glyph for missing characters.
    const FT_UInt index = FT_Get_Char_Index(source, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(source, index, FT_LOAD_NO_SCALE, &advance);
    return entry->second = {{font, static_cast<uint16_t>(index)}, static_cast<float>(advance) / source->units_per_EM};
}

void Fonts::Shape(uint16_t font, std::span<const char32_t> characters, std::span<Shaped> shaped) {
    for (size_t begin = 0; begin < characters.size();) {
        hb_script_t script = HB_SCRIPT_COMMON;
        const size_t end = begin + ScriptEnd(characters.subspan(begin), script);
        // Both spans are cut at the same places, so shaped needs an element for every character.
        _library->ShapeScript(font, script, characters.subspan(begin, end - begin), shaped.subspan(begin, end - begin));
        begin = end;
    }
}

GlyphImage Fonts::Rasterize(GlyphId glyph, float size, float shift, float outline) {
    // The face keeps the size set below until the next call. Find is not affected, because it
    // reads unscaled measures.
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
        // This replaces the shape with its outer border, which when filled covers the glyph
        // widened by the outline, and frees the old shape.
        FT_Glyph_StrokeBorder(&shape, _library->Stroker, false, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    // Owned only from here, because the conversion swaps in a new glyph and frees the old when it
    // succeeds, and leaves shape as it was when it fails. Either way one glyph is left to free,
    // and only a drawn one may be read as a bitmap.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned{shape, FT_Done_Glyph};
    return isDrawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphImage{};
}

}  // namespace engine
