/*
 * Checks text from markup to placed glyphs: Rich turns markup into spans, TextLayout sets them
 * within limits, and the UTF-8 helpers step through the characters. Most expectations are
 * relative, with widths measured by WidthOf or by a second layout, so they hardly depend on the
 * measures of a font. Lines turns a layout back into a short string in which breaks and cuts can
 * be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/utf8.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The lines as they read, with "|" between them and "~" for an ellipsis.
std::string Lines(const TextLayout& layout) {
    std::string text;
    // Needs at least one glyph, as front() of an empty list is undefined.
    float baseline = layout.Glyphs().front().Position.y;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // exchange stores the new baseline and returns the old one, so a bar is added just where
        // the height changes. The newline itself is skipped below, since the bar already stands
        // for it.
        if (std::exchange(baseline, glyph.Position.y) != glyph.Position.y) text += '|';
        if (glyph.Character != '\n') text += glyph.Character < 128 ? static_cast<char>(glyph.Character) : '~';
    }
    return text;
}

float WidthOf(std::string_view text) {
    return TextLayout{text, {}}.Size().x;
}

TEST(RichText, ArgumentsAreNeverMarkup) {
    const World world;
    for (const std::string name : {"</b><i>x", "&lt;b&gt;", "<size=99>", "{0}", "a<", "<color=red>&"}) {
        // The name goes through two rounds of formatting, and must come out of both as plain
        // letters in one bold span.
        const std::vector<TextSpan> spans = Rich("<b>{}</b>", Rich("{}", name)).Spans();
        ASSERT_EQ(spans.size(), 1) << name;
        EXPECT_EQ(spans[0].Text, name);
        EXPECT_TRUE(spans[0].IsBold && !spans[0].IsItalic && !spans[0].Size && !spans[0].Tint) << name;
    }
    // Pasted in as it is, this argument would close the colour tag and open a bold one.
    EXPECT_FALSE(Rich("<color={}>x", "red><b").Spans().back().IsBold);
}

TEST(RichText, TagsNestAndWhatIsNoTagIsShown) {
    const World world;
    // Gives four spans: "a" in black, "07" in gold at 30, "c" in black at 30, and "d" with
    // neither. Closing the inner colour brings back the one around it, not the default.
    const auto spans = Rich("<color={}>a<size=30><color=gold>{:02}</color>c</size></color>d", Color::Black, 7).Spans();
    ASSERT_EQ(spans.size(), 4);
    EXPECT_EQ(spans[1].Text, "07");
    EXPECT_EQ(spans[1].Tint, Color::FromHex("#d9b25f"));
    EXPECT_EQ(spans[2].Tint, Color::Black);
    EXPECT_EQ(spans[2].Size, 30);
    EXPECT_FALSE(spans[3].Tint || spans[3].Size);

    // Unknown tags, closing tags without an opening, and sizes out of range or not a number are
    // shown letter for letter, as are braces when there are no arguments.
    for (const char* text : {"1 < 2 > 0 & {}", "<u>x</u>", "</b>", "<color=nope>", "<size=1e9>", "<size=nan>", "<b"}) {
        EXPECT_EQ(Rich(Markup::Trusted(text)).PlainText(), text);
    }
}

TEST(TextLayout, WrapsAndCutsToItsLimits) {
    struct Case {
        std::string Text;
        TextLimits Limits;
        std::string Lines;
    };
    // A space at a break stays on its line and may hang over the limit: "one two " is allowed in
    // the width of "one two". A word too long for a line is split, so seven zeros in the room of
    // three give 3, 3 and 1. Even a width of 0 or a height of 1 leaves one character or one line,
    // and a final newline with nothing after it does not count as cut.
    const std::vector<Case> cases{
        {"one two six", {WidthOf("one two six")}, "one two six"},
        {"one two six", {WidthOf("one two")}, "one two |six"},
        {"one\ntwo", {}, "one|two"},
        {"well-known", {WidthOf("well-kno")}, "well-|known"},
        {"0 0000000", {WidthOf("000")}, "0 |000|000|0"},
        {"00", {0}, "0|0"},
        {"00 00 00 00", {.Width = WidthOf("0000"), .Height = 50}, "00 |00~"},
        {"0 00000000", {.Width = WidthOf("0 000…"), .Lines = 1}, "0 000~"},
        {"one\ntwo", {.Height = 1}, "one~"},
        {"one\n", {.Lines = 1}, "one"},
    };
    for (const auto& [text, limits, lines] : cases) EXPECT_EQ(Lines(TextLayout{text, {}, limits}), lines) << text;
}

TEST(TextLayout, ShrinksBeforeItBreaksAWordOrCuts) {
    const float width = WidthOf("Blacksmith") * 0.85f;
    const TextLayout shrunk{"Blacksmith", {}, {.Width = width, .MinSize = 14}};
    EXPECT_EQ(Lines(shrunk), "Blacksmith");
    // 15 lies above the floor of 14, so the text shrinks only as far as it must.
    EXPECT_EQ(shrunk.Glyphs()[0].Size, 15);

    // With a floor of 17 the word is still too wide, and with one line it cannot be broken, so it
    // is cut; the ellipsis has to fit in the width too.
    const TextLayout cut{"Blacksmith", {}, {.Width = width, .Lines = 1, .MinSize = 17}};
    EXPECT_TRUE(cut.IsCut());
    EXPECT_LE(cut.Size().x, width);
}

TEST(TextLayout, FallsBackGlyphByGlyph) {
    const TextLayout layout{"aж★", {}};
    const auto& glyphs = layout.Glyphs();
    EXPECT_EQ(glyphs[1].Id.Font, glyphs[0].Id.Font);
    EXPECT_NE(glyphs[2].Id.Font, glyphs[0].Id.Font);
    // Index 0 is the glyph that a font shows for a missing character, so the star must really be
    // found in the other font.
    EXPECT_NE(glyphs[2].Id.Index, 0);
}

TEST(TextLayout, SetsPairsCloserWhereTheFontAsks) {
    const World world;
    // The title font kerns through its positioning table alone; a change of colour leaves a pair kerned.
    const TextStyle title{.Face = Typeface::Title, .Size = 40};
    for (const std::string pair : {"AV", "To", "<color=gold>T</color>o"}) {
        const RichText text = Rich(Markup::Trusted(pair));
        const std::string plain = text.PlainText();
        // Laid out apart, the two letters cannot be kerned. The sum is the width that the pair
        // must beat by more than one unit.
        const float apart =
            TextLayout{plain.substr(0, 1), title}.Size().x + TextLayout{plain.substr(1), title}.Size().x;
        EXPECT_LT(TextLayout(text, title).Size().x, apart - 1) << pair;
    }
}

TEST(TextLayout, NeitherALineNorACutPartsTheLettersOfOneGlyph) {
    const World world;
    // The title font joins "ffi" into one glyph, drawn from the first f; a line or a cut that ended inside it would
    // show letters that it has not got, under the ellipsis or again on the next line.
    const TextStyle title{.Face = Typeface::Title, .Size = 40};
    const std::string word = "office";
    const float whole = TextLayout{word, title}.Size().x;
    // Starts just wide enough for the joined glyph and stops short of the whole word, so every
    // width forces a break or a cut.
    for (float width = TextLayout{"ffi", title}.Size().x + 1; width < whole; width += 2) {
        for (const TextLimits& limits : {TextLimits{.Width = width}, TextLimits{.Width = width, .Lines = 1}}) {
            // Each line is drawn with the glyphs that its letters have on their own.
            std::map<float, std::pair<std::string, std::vector<uint16_t>>> lines;
            const TextLayout layout{word, title, limits};
            for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
                if (glyph.Character == U'\u2026') continue;
                // Glyphs of one line share exactly the same baseline, which lets the float serve
                // as a key.
                auto& [text, glyphs] = lines[glyph.Position.y];
                text += static_cast<char>(glyph.Character);
                glyphs.push_back(glyph.Id.Index);
            }
            for (const auto& [baseline, line] : lines) {
                // A line that ended inside "ffi" would carry the index of the joined glyph, while
                // its letters laid out alone would not.
                const TextLayout alone{line.first, title};
                std::vector<uint16_t> glyphs;
                for (const TextLayout::Glyph& glyph : alone.Glyphs()) glyphs.push_back(glyph.Id.Index);
                EXPECT_EQ(line.second, glyphs)
                    << line.first << " within " << width << (limits.Lines == 1 ? ", cut" : "");
            }
        }
    }
}

TEST(TextLayout, EveryCaretLeadsBackToItsCharacter) {
    // The title font joins "ffi" into one glyph, and a composed e and acute into another.
    const std::vector<std::pair<std::string, TextStyle>> cases{{"да нет\n\nmaybe so\n", {.Align = TextAlign::Center}},
                                                               {"office e\u0301te\u0301", {.Face = Typeface::Title}}};
    for (const auto& [text, style] : cases) {
        const TextLayout layout{text, style, {WidthOf("maybe")}};
        // Steps by whole characters, since a caret has no place between the bytes of one.
        for (size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) {
            EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset) << text;
        }
        EXPECT_EQ(layout.OffsetAt({1000, 1000}), text.size());
        // The first text ends in a newline, so its last caret stands on an empty line, which must
        // count in the height.
        EXPECT_EQ(layout.CaretAt(text.size()).Bottom(), layout.Size().y);
    }
    EXPECT_GT(TextLayout("", {}).CaretAt(0).Height, 0);
}

TEST(Utf8, MalformedBytesCountOneEachInBothDirections) {
    // Stray followers, a lead without its followers, an overlong form and a surrogate count byte
    // by byte: the last case is \xff, \xe2, \x82 and "z", so 4.
    const std::vector<std::pair<std::string, size_t>> cases{{"aж€😀", 4},     {"\xd0", 1},         {"ж\x80\x80", 3},
                                                            {"\xc0\xaf", 2}, {"\xed\xa0\x80", 3}, {"\xff\xe2\x82z", 4}};
    for (const auto& [text, count] : cases) {
        size_t backwards = 0;
        for (size_t offset = text.size(); offset > 0; offset = PreviousCharacter(text, offset)) ++backwards;
        EXPECT_EQ(CountCharacters(text), count) << text;
        EXPECT_EQ(backwards, count) << text;
    }
}

}  // namespace
}  // namespace engine
