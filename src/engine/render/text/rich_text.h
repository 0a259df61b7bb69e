#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// A format string whose tags count: `<b>`, `<i>`, `<size=24>`, and `<color=gold>` or `<color=#rrggbb[aa]>`. Anything
/// else between angle brackets is shown as it stands.
class Markup {
public:
    /// Only a literal converts by itself.
    consteval Markup(const char* literal) : _text(literal) {}
    /// For the game's own content, such as a layout's caption or a translation. Never for text from a server or a
    /// player.
    static Markup Trusted(std::string_view text) { return Markup{text}; }

    std::string_view Text() const { return _text; }

private:
    explicit Markup(std::string_view text) : _text(text) {}

    std::string_view _text;
};

/// A stretch of text in one style. What is unset comes from the label.
struct TextSpan {
    std::string Text;
    bool IsBold = false;
    bool IsItalic = false;
    std::optional<float> Size;
    std::optional<Color> Tint;
};

/// Styled text. `Rich` is the only way to make one, so that no argument can ever act as markup.
class RichText {
public:
    RichText() = default;

    std::vector<TextSpan> Spans() const;
    /// As it reads on screen.
    std::string PlainText() const;
    /// The tags and the escaped text.
    const std::string& Source() const { return _source; }
    bool IsEmpty() const { return _source.empty(); }

    RichText& operator+=(const RichText& more);
    friend RichText operator+(RichText text, const RichText& more) { return text += more; }
    bool operator==(const RichText&) const = default;

private:
    template <class... Args>
    friend RichText Rich(Markup markup, const Args&... args);

    explicit RichText(std::string_view source) : _source(source) {}
    static std::string Escape(std::string_view text);

    template <class T>
    static auto Argument(const T& value) {
        if constexpr (std::is_same_v<T, RichText>) {
            return value._source;
        } else if constexpr (std::is_same_v<T, Color>) {
            return value.ToHex();
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
            return value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return Escape(value);
        } else {
            return Escape(fmt::to_string(value));
        }
    }

    std::string _source;
};

/// Fills the markup's `{}` or `{0}` with the arguments, escaped: `Rich("<color={}>{}</color>", color, playerName)`.
/// A `RichText` argument keeps its styles. Without arguments, braces mean nothing.
template <class... Args>
RichText Rich(Markup markup, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return RichText{markup.Text()};
    } else {
        return RichText{fmt::format(fmt::runtime(markup.Text()), RichText::Argument(args)...)};
    }
}

}  // namespace engine
