#pragma once

#include <memory>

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

    /// Throws if a font cannot be opened.
    static Fonts& Shared();
    ~Fonts();

    /// From the style's font, or else from the fallback font; what neither has is the fallback's empty box.
    Metrics Find(char32_t character, Typeface face, bool isBold, bool isItalic);
    float Kerning(GlyphId left, GlyphId right) const;
    /// All in pixels: `shift` moves it right by part of one, and `outline` thickens it all round.
    GlyphImage Rasterize(GlyphId glyph, float size, float shift, float outline);

private:
    struct Library;

    Fonts();

    std::unique_ptr<Library> _library;
};

}  // namespace engine
