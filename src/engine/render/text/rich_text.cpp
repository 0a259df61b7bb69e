/*
 * Reads a tagged source string into styled spans, and escapes text so that it can stand inside
 * such a source. Spans walks the source once: a bracketed piece goes to OpenTags, which keeps one
 * stack for each kind of style, and an accepted tag begins a new span in the styles then open.
 * Whatever is refused is taken as text, with entities decoded. Escape and TakeCharacter share one
 * table, so escaped text comes back out unchanged.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "engine/content/element.h"

namespace engine {
namespace {

constexpr std::array<std::pair<char, std::string_view>, 3> entities{{{'<', "&lt;"}, {'>', "&gt;"}, {'&', "&amp;"}}};
// Counts both brackets. It bounds the search for the closing one, so a lone opening bracket in a
// long text costs little.
constexpr size_t longestTag = 48;
constexpr int largestSize = 200;

/// The plain colour names that texts use, in shades that read on the dark theme.
constexpr std::array<std::pair<std::string_view, Color>, 9> plainColors{{
    {"red", Color::Bytes(255, 92, 80)},
    {"green", Color::Bytes(95, 211, 95)},
    {"lime", Color::Bytes(140, 255, 102)},
    {"blue", Color::Bytes(108, 180, 255)},
    {"cyan", Color::Bytes(102, 230, 240)},
    {"yellow", Color::Bytes(255, 224, 92)},
    {"orange", Color::Bytes(255, 163, 77)},
    {"magenta", Color::Bytes(255, 110, 240)},
    {"grey", Color::Bytes(160, 160, 160)},
}};

std::optional<Color> ReadColor(std::string_view name) {
    for (const auto& [plain, color] : plainColors) {
        if (plain == name) return color;
    }
    // A name outside the table goes to ParseColor, whose ContentError becomes an empty result, so
    // a tag with a bad colour is shown as text.
    try {
        return ParseColor(name);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

std::optional<float> ReadSize(std::string_view text) {
    float size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The number must fill the whole text, so 24px is refused. The range test is negated as a
    // whole because NaN parses as a number and fails each comparison.
    if (error != std::errc{} || end != text.data() + text.size() || !(size >= 1 && size <= largestSize)) return {};
    return size;
}

/// The styles that the open tags stand for. Tags may close in any order.
class OpenTags {
public:
    /// Tells whether the text between the brackets is a tag that means something here.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open<bool>(_bold, true);
        if (tag == "i") return Open<bool>(_italic, true);
        if (tag.starts_with("size=")) return Open(_sizes, ReadSize(tag.substr(5)));
        if (tag.starts_with("color=")) return Open(_colors, ReadColor(tag.substr(6)));
        if (tag == "/b") return Close(_bold);
        if (tag == "/i") return Close(_italic);
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        return false;
    }

    TextSpan EmptySpan() const { return {"", !_bold.empty(), !_italic.empty(), Last(_sizes), Last(_colors)}; }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        // A closing tag with nothing to close is refused and so shows as text.
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    template <class T>
    static std::optional<T> Last(const std::vector<T>& open) {
        return open.empty() ? std::nullopt : std::optional{open.back()};
    }

    // One entry for each open tag: after two opening b tags and one closing one, the text is still
    // bold.
    std::vector<bool> _bold;
    std::vector<bool> _italic;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

// Needs a non-empty rest. It takes one byte, not one character: the bytes of a longer UTF-8
// sequence pass through in turn. An ampersand that begins no entity in the table stands for
// itself.
char TakeCharacter(std::string_view& rest) {
    for (const auto& [character, entity] : entities) {
        if (!rest.starts_with(entity)) continue;
        rest.remove_prefix(entity.size());
        return character;
    }
    const char character = rest.front();
    rest.remove_prefix(1);
    return character;
}

}  // namespace

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto* entity = std::ranges::find(entities, character, &std::pair<char, std::string_view>::first);
        escaped += entity == entities.end() ? std::string_view{&character, 1} : entity->second;
    }
    return escaped;
}

std::vector<TextSpan> RichText::Spans() const {
    OpenTags tags;
    // There is always a last span to append to. Spans left empty by neighbouring tags are dropped,
    // so an empty source gives none.
    std::vector<TextSpan> spans(1);
    for (std::string_view rest = _source; !rest.empty();) {
        const size_t end = rest.front() == '<' ? rest.substr(0, longestTag).find('>') : std::string_view::npos;
        if (end != std::string_view::npos && tags.Apply(rest.substr(1, end - 1))) {
            rest.remove_prefix(end + 1);
            if (spans.back().Text.empty()) spans.pop_back();
            spans.push_back(tags.EmptySpan());
        } else {
            spans.back().Text += TakeCharacter(rest);
        }
    }
    if (spans.back().Text.empty()) spans.pop_back();
    return spans;
}

std::string RichText::PlainText() const {
    std::string text;
    for (const TextSpan& span : Spans()) text += span.Text;
    return text;
}

RichText& RichText::operator+=(const RichText& more) {
    _source += more._source;
    return *this;
}

}  // namespace engine
