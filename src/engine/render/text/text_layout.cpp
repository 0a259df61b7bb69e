/*
 * Turns styled text into placed glyphs, broken into lines and cut to its limits. Fit drives the
 * steps in order: Shape measures once at full size, Scale and Wrap repeat at smaller sizes until
 * the text fits or the smallest is reached, Cut drops what has no room and Place sets the
 * positions. Lines are index ranges into the shared glyph list, so a step that changes the list
 * must keep them matched. CaretAt and OffsetAt read the finished result.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/text/fonts.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/utf8.h"

namespace engine {
namespace {

constexpr float lineHeight = 1.25f;
/// Of the baseline below a line's middle, in sizes: it centres the capitals.
constexpr float baselineDrop = 0.34f;
/// Absorbs the rounding in a size that was measured, handed round and given back as a limit.
constexpr float slack = 0.01f;
constexpr char32_t ellipsis = 0x2026;

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\t' || character == '\n';
}

// A newline is both blank and invisible, so it ends a line yet takes no width.
bool IsInvisible(char32_t character) {
    const bool isJoiner = character >= 0x200b && character <= 0x200f;
    const bool isVariantSelector = character >= 0xfe00 && character <= 0xfe0f;
    return (character < ' ' && character != '\t') || isJoiner || isVariantSelector;
}

/// Without the blanks at its end.
float WidthOf(std::span<const TextLayout::Glyph> glyphs) {
    while (!glyphs.empty() && IsBlank(glyphs.back().Character)) glyphs = glyphs.first(glyphs.size() - 1);
    float width = 0;
    for (const auto& glyph : glyphs) width += glyph.Advance;
    return width;
}

}  // namespace

TextLayout::TextLayout(std::string_view plain, const TextStyle& style, const TextLimits& limits) {
    Fit(std::array{TextSpan{std::string{plain}}}, style, limits);
}

TextLayout::TextLayout(const RichText& rich, const TextStyle& style, const TextLimits& limits) {
    Fit(rich.Spans(), style, limits);
}

void TextLayout::Fit(std::span<const TextSpan> spans, const TextStyle& style, const TextLimits& limits) {
    // Without MinSize the loop below runs once. From 18 with a MinSize of 16.5 it tries 18, 17 and
    // 16.5.
    const float smallest = std::max(limits.MinSize.value_or(style.Size), 1.0f);
    Shape(spans, style);
    // Each try scales this full-size copy, so rounding does not build up and nothing is shaped
    // twice.
    const std::vector<Glyph> shaped = std::move(_glyphs);
    for (float size = style.Size;; size = std::max(size - 1, smallest)) {
        Scale(shaped, size > 0 ? size / style.Size : 0);
        const bool areWordsWhole = Wrap(limits.Width, size, style.LineSpacing);
        const bool fits = LineCount() <= limits.Lines && _lines.back().Bounds.Bottom() <= limits.Height + slack;
        if ((areWordsWhole && fits) || !(size > smallest)) break;
    }
    Cut(limits);
    Place(style);
}

void TextLayout::Shape(std::span<const TextSpan> spans, const TextStyle& style) {
    Fonts& fonts = Fonts::Shared();
    _glyphs.clear();
    _length = 0;
    std::vector<char32_t> characters;
    for (const TextSpan& span : spans) {
        const float size = span.Size.value_or(style.Size);
        const bool isBold = style.IsBold || span.IsBold;
        const bool isItalic = style.IsItalic || span.IsItalic;
        for (size_t offset = 0; offset < span.Text.size();) {
            // Taken before decoding, which moves the offset. Bytes are counted across spans, so
            // offsets match the plain text.
            const auto start = static_cast<uint32_t>(_length + offset);
            const char32_t character = DecodeUtf8(span.Text, offset);
            const bool isSpace = IsInvisible(character) || IsBlank(character);
            const GlyphId id = fonts.Find(isSpace ? ' ' : character, style.Face, isBold, isItalic).Id;
            _glyphs.push_back({id, character, Vec2{0}, 0, size, span.Tint, start});
            // A line break or a tab is set as a blank; what is invisible is left to the shaper, which hides it.
            characters.push_back(IsBlank(character) ? ' ' : character);
        }
        _length += span.Text.size();
    }

    // Each run of one font at one size is shaped whole, so that kerning holds across a change of colour.
    std::vector<Fonts::Shaped> shaped(characters.size());
    for (size_t begin = 0, end = 0; begin < _glyphs.size(); begin = end) {
        const Glyph& first = _glyphs[begin];
        while (end < _glyphs.size() && _glyphs[end].Id.Font == first.Id.Font && _glyphs[end].Size == first.Size) ++end;
        fonts.Shape(first.Id.Font, std::span{characters}.subspan(begin, end - begin),
                    std::span{shaped}.subspan(begin, end - begin));
    }
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        Glyph& glyph = _glyphs[i];
        const bool isInvisible = IsInvisible(glyph.Character);
        if (!isInvisible) glyph.Id = shaped[i].Id;
        glyph.Advance = isInvisible ? 0 : shaped[i].Advance * glyph.Size;
        glyph.Shift = shaped[i].Shift * glyph.Size;
        glyph.IsJoined = shaped[i].IsJoined;
    }
}

void TextLayout::Scale(std::span<const Glyph> shaped, float scale) {
    _glyphs.assign(shaped.begin(), shaped.end());
    for (Glyph& glyph : _glyphs) {
        glyph.Advance *= scale;
        glyph.Size *= scale;
        glyph.Shift *= scale;
    }
}

bool TextLayout::Wrap(float width, float size, float lineSpacing) {
    _lines.clear();
    size_t begin = 0;
    const auto endLine = [&](size_t end) {
        const auto glyphs = std::span{_glyphs}.subspan(begin, end - begin);
        // An empty line has no glyph to take its height from, so it uses the text's size.
        const float largest = glyphs.empty() ? size : std::ranges::max_element(glyphs, {}, &Glyph::Size)->Size;
        const float top = _lines.empty() ? 0 : _lines.back().Bounds.Bottom();
        _lines.push_back({begin, end, {0, top, WidthOf(glyphs), largest * lineHeight * lineSpacing}});
        begin = end;
    };

    bool areWordsWhole = true;
    size_t wordBegin = 0;
    float pen = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        const Glyph& glyph = _glyphs[i];
        // Blanks do not wrap but hang past the edge, and a line takes at least one glyph however
        // narrow the width. With a width of 50 and glyphs of 10, aaa bbbbbbb breaks first before
        // the second word, then after its fifth b, which splits it. It is a loop because the part
        // of a word carried down may still leave no room for this glyph.
        while (!IsBlank(glyph.Character) && i > begin && pen + glyph.Advance > width + slack) {
            areWordsWhole &= wordBegin > begin;
            // A break inside a ligature moves back before its first character, unless that would
            // leave the line empty.
            size_t end = wordBegin > begin ? wordBegin : i;
            while (_glyphs[end].IsJoined && end - 1 > begin) --end;
            endLine(end);
            pen = WidthOf(std::span{_glyphs}.subspan(begin, i - begin));
        }
        pen += glyph.Advance;
        // A line may break after a hyphen, as in well-known, but not after one that begins a word,
        // as in -5.
        const bool isHyphen = glyph.Character == '-' && i > wordBegin;
        if (IsBlank(glyph.Character) || isHyphen) wordBegin = i + 1;
        if (glyph.Character == '\n') {
            endLine(i + 1);
            pen = 0;
        }
    }
    // Runs for an empty text and after a final newline too, so the later steps have at least one
    // line to use.
    endLine(_glyphs.size());
    return areWordsWhole;
}

void TextLayout::Cut(const TextLimits& limits) {
    while (LineCount() > 1 && (LineCount() > limits.Lines || _lines.back().Bounds.Bottom() > limits.Height + slack)) {
        // Dropping lines that show nothing is no loss, so they bring no ellipsis.
        _isCut |= _lines.back().Bounds.Width > 0;
        _lines.pop_back();
    }
    Line& last = _lines.back();
    if (!_isCut) {
        _glyphs.resize(last.End);
        return;
    }

    // There is a glyph here: only a text's last line can be empty, and a line after this one was
    // dropped.
    Glyph mark = _glyphs[last.End - 1];
    const auto [id, advance] = Fonts::Shared().Find(ellipsis, Typeface::Body, false, false);
    mark = {id, ellipsis, Vec2{0}, advance * mark.Size, mark.Size, mark.Tint, mark.Offset};
    // A single line shows as much as it can, even part of the word that wrapped.
    if (LineCount() == 1) {
        while (last.End < _glyphs.size() && _glyphs[last.End - 1].Character != '\n') ++last.End;
    }
    size_t end = last.Begin;
    // The pen starts with the ellipsis's own advance, so its room is kept: with a limit of 50 and
    // advances of 10, four glyphs stay. After that a split ligature goes whole, and blanks go so
    // that the ellipsis touches the last word.
    for (float pen = mark.Advance; end < last.End && (pen += _glyphs[end].Advance) <= limits.Width + slack;) ++end;
    while (end > last.Begin && end < _glyphs.size() && _glyphs[end].IsJoined) --end;
    while (end > last.Begin && IsBlank(_glyphs[end - 1].Character)) --end;
    _glyphs.resize(end);
    _glyphs.push_back(mark);
    last.End = _glyphs.size();
    last.Bounds.Width = WidthOf(std::span{_glyphs}.subspan(last.Begin));
}

void TextLayout::Place(const TextStyle& style) {
    _size = {0, _lines.back().Bounds.Bottom()};
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.Bounds.Width);

    const float share = style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? 0.5f : 1;
    for (Line& line : _lines) {
        line.Bounds.X = (_size.x - line.Bounds.Width) * share;
        const auto glyphs = std::span{_glyphs}.subspan(line.Begin, line.End - line.Begin);
        if (glyphs.empty()) continue;
        const float largest = std::ranges::max_element(glyphs, {}, &Glyph::Size)->Size;
        // All sizes on a line share one baseline, set by the largest: at size 20 and normal
        // spacing the line is 25 high and its baseline lies 12.5 + 6.8 = 19.3 below its top.
        Vec2 pen{line.Bounds.X, line.Bounds.Center().y + largest * baselineDrop};
        for (Glyph& glyph : glyphs) {
            glyph.Position = pen;
            pen.x += glyph.Advance;
        }
    }
}

Rect TextLayout::CaretAt(size_t offset) const {
    if (_lines.empty()) return {};
    // An offset inside a character counts as the next one, and an offset past the end gives the
    // place after the last glyph.
    const auto index =
        static_cast<size_t>(std::ranges::lower_bound(_glyphs, offset, {}, &Glyph::Offset) - _glyphs.begin());
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::Begin));
    float x = line.Bounds.X;
    if (index > line.Begin) x = _glyphs[index - 1].Position.x + _glyphs[index - 1].Advance;
    return {x, line.Bounds.Y, 0, line.Bounds.Height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (_lines.empty()) return 0;
    // The last line is left out of the search, so a point below the text falls to it.
    const auto line = std::find_if(_lines.begin(), std::prev(_lines.end()),
                                   [&](const Line& candidate) { return point.y < candidate.Bounds.Bottom(); });
    for (size_t i = line->Begin; i < line->End; ++i) {
        if (point.x < _glyphs[i].Position.x + _glyphs[i].Advance / 2) return _glyphs[i].Offset;
    }
    // Past the end of an upper line the answer is its last glyph, because the byte after it has
    // its caret on the next line.
    return &*line == &_lines.back() ? _length : _glyphs[line->End - 1].Offset;
}

}  // namespace engine
