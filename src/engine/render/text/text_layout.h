#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class RichText;
struct TextSpan;

enum class Typeface { Body, Title };
enum class TextAlign { Left, Center, Right };

/// What decides the shape of a text. Sizes are interface units.
struct TextStyle {
    Typeface Face = Typeface::Body;
    float Size = 18;
    bool IsBold = false;
    bool IsItalic = false;
    /// Of the lines within the block, which is as wide as its widest line. Placing the block is the caller's part.
    TextAlign Align = TextAlign::Left;
    /// A line is 1.25 times its largest size high, times this.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// The room that a text has.
struct TextLimits {
    static constexpr float none = std::numeric_limits<float>::infinity();

    /// Lines wrap at blanks, and inside a word that is wider than this.
    float Width = none;
    /// Lines beyond either of these are dropped, never the first, and the last one kept ends in an ellipsis.
    float Height = none;
    int Lines = std::numeric_limits<int>::max();
    /// When set, the text first shrinks, down to this size, until it fits with no word broken.
    std::optional<float> MinSize;

    bool operator==(const TextLimits&) const = default;
};

/// A glyph of one of the fonts.
struct GlyphId {
    uint16_t Font = 0;
    uint16_t Index = 0;
};

/// A text measured, wrapped and ready to draw at any pixel scale. It needs no GL.
class TextLayout {
public:
    struct Glyph {
        GlyphId Id;
        char32_t Character = 0;
        /// The pen's place on the baseline, from the block's top left.
        Vec2 Position{0};
        float Advance = 0;
        float Size = 0;
        std::optional<Color> Tint;
        /// Of the character, in bytes of the plain text.
        uint32_t Offset = 0;
        /// Of the shape from the pen, as a mark sits on its letter.
        Vec2 Shift{0};
        /// Drawn by a character before it, as a ligature is: neither a line nor a cut parts them.
        bool IsJoined = false;
    };

    TextLayout() = default;
    TextLayout(std::string_view plain, const TextStyle& style, const TextLimits& limits = {});
    TextLayout(const RichText& rich, const TextStyle& style, const TextLimits& limits = {});

    /// An empty text is one line high. Laying out again within this size gives the same lines.
    Vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Whether an ellipsis stands for some of the text.
    bool IsCut() const { return _isCut; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

    /// The caret before the character at that byte: no width, and its line's height.
    Rect CaretAt(size_t offset) const;
    /// The byte whose caret is nearest to the point.
    size_t OffsetAt(Vec2 point) const;

private:
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        Rect Bounds;
    };

    void Fit(std::span<const TextSpan> spans, const TextStyle& style, const TextLimits& limits);
    /// At the sizes that the spans ask for.
    void Shape(std::span<const TextSpan> spans, const TextStyle& style);
    void Scale(std::span<const Glyph> shaped, float scale);
    /// Tells whether every word stayed whole.
    bool Wrap(float width, float size, float lineSpacing);
    void Cut(const TextLimits& limits);
    void Place(const TextStyle& style);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    Vec2 _size{0};
    size_t _length = 0;
    bool _isCut = false;
};

}  // namespace engine
