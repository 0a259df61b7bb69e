#pragma once

#include <memory>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/text/text_layout.h"

namespace engine {

/// A glyph's pixels, white on transparency, and where their top left lies from the pen.
struct GlyphImage {
    Bitmap Pixels;
    glm::ivec2 Offset{0};
};

/// The game's fonts, opened once for the process. Measures are fractions of the text's size, so they hold at any scale.
class Fonts {
public:
    struct Metrics {
        GlyphId Id;
        float Advance = 0;
    };

    /// What a character became in a shaped run.
    struct Shaped {
        GlyphId Id;
        float Advance = 0;
        /// Of the shape from the pen, y down: a mark moves onto the letter before it.
        Vec2 Shift{0};
        /// Drawn by a character before it, as one glyph with it: a line ends before that character, never here.
        bool IsJoined = false;
    };

    /// Throws if a font cannot be opened.
    static Fonts& Shared();
    ~Fonts();

    /// One glyph on its own, from the style's font or else from the fallback font; what neither has is the fallback's
    /// empty box.
    Metrics Find(char32_t character, Typeface face, bool isBold, bool isItalic);
    /// Sets characters in the font that `Find` chose for them, as its tables ask: pairs kerned, letters joined, marks
    /// placed. Gives one entry a character. A ligature is drawn from its first character, and its advance is shared
    /// among all of them so that a caret can stand between them; the others show nothing.
    void Shape(uint16_t font, std::span<const char32_t> characters, std::span<Shaped> shaped);
    /// All in pixels: `shift` moves it right by part of one, and `outline` thickens it all round.
    GlyphImage Rasterize(GlyphId glyph, float size, float shift, float outline);

private:
    struct Library;

    Fonts();

    std::unique_ptr<Library> _library;
};

}  // namespace engine
