/*
 * Formats, searches and parses text, byte by byte unless a function says otherwise. `ReplaceAll`
 * carries much of the work: `ToUpper` uses it for Russian letters, and `ParseHeroBuff` uses it to
 * delete the blocks that `CollectBlocks` has found. `LastLogin` writes its translated result
 * straight into a label.
 */
#include "core/helpers/text.h"

#include <charconv>

#include "core/translation/translate.h"

namespace game {
namespace {

/// Adds each shortest stretch from `<tag>` to `</tag>`.
void CollectBlocks(std::string_view text, std::string_view tag, std::vector<std::string_view>& blocks) {
    const std::string open = fmt::format("<{}>", tag), close = fmt::format("</{}>", tag);
    for (size_t start = text.find(open); start != text.npos;) {
        const size_t end = text.find(close, start);
        // An opening tag that is never closed ends the search, and its text stays.
        if (end == text.npos) return;
        blocks.push_back(text.substr(start, end + close.size() - start));
        // Resuming at the closing tag skips any equal opening tag inside the block, so the blocks
        // found for one tag never overlap.
        start = text.find(open, end);
    }
}

}  // namespace

std::string ToCommaDelimiter(int64_t number) {
    std::string text = std::to_string(number);
    // Keeps the sign out of the grouping: -123456 becomes "-123,456", where counting the sign as a
    // digit would give "-,123,456".
    const size_t firstDigit = number < 0 ? 1 : 0;
    for (size_t end = text.size(); end > firstDigit + 3;) text.insert(end -= 3, ",");
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // The result is a view into the caller's text and lives no longer than that. Text of blanks
    // alone gives an empty view.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop would not end properly.
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    // Both strings must list the same letters in the same order, because a letter's offset in one
    // finds its partner in the other. Each letter takes two bytes in UTF-8.
    constexpr std::string_view lower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя", upper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    constexpr size_t letterBytes = 2;
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    for (size_t at = 0; at < lower.size(); at += letterBytes) {
        result = ReplaceAll(std::move(result), lower.substr(at, letterBytes), upper.substr(at, letterBytes));
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus, so one plus is removed here. The second test keeps
    // "+-5" from being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int32_t number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Text left over, as in "12a", empty text and a number beyond 32 bits all give no value.
    return error == std::errc{} && end == last ? std::optional{number} : std::nullopt;
}

std::string ParseHeroBuff(std::string_view text, int level) {
    if (level == 0) return Translate::String("None");
    std::vector<std::string_view> dropped;
    for (int other = 1; other <= 5; ++other) {
        // Blocks of the other levels go. At level 2, a text with L1, L2 and +L2 blocks loses only
        // the L1 block; at level 1 it loses the other two.
        if (other != level) CollectBlocks(text, fmt::format("L{}", other), dropped);
    }
    if (level == 1) CollectBlocks(text, "+L2", dropped);
    if (level == 5) CollectBlocks(text, "!L5", dropped);
    // Outer blocks first: deleting an inner one would change the text of the block around it.
    std::ranges::sort(dropped, std::greater{}, &std::string_view::size);

    // The edits go to a copy, because the collected blocks are views into `text`.
    std::string kept{text};
    for (const std::string_view block : dropped) kept = ReplaceAll(std::move(kept), block, "");
    // Only now may the remaining tags go: the collected blocks include their own tags and would no
    // longer match without them.
    for (const char* tag : {"L1", "+L1", "L2", "+L2", "L3", "L4", "L5", "!L5"}) {
        kept = ReplaceAll(std::move(kept), fmt::format("<{}>", tag), "");
        kept = ReplaceAll(std::move(kept), fmt::format("</{}>", tag), "");
    }
    return kept;
}

void LastLogin(Label& label, TimeSpan span) {
    // The format names `int&` because `count` is passed on as an lvalue, and the argument types
    // must match exactly.
    const auto show = [&](fmt::format_string<std::string, int&, std::string> format, int count, const char* unit) {
        label.SetText(fmt::format(format, Translate::String("Last Online:"), count, Translate::String(unit)));
    };
    // The total decides the case and the component supplies the number: 90 minutes fall under 24
    // hours and show 1 with "hour ago".
    if (span.TotalMinutes() < 5) {
        label.SetText(Translate::String("Online Now!"));
    } else if (span.TotalMinutes() < 60) {
        show("{0}  {1} {2}", span.Minutes(), "minutes ago");
    } else if (span.TotalHours() < 24) {
        show("{0} {1} {2}", span.Hours(), span.Hours() == 1 ? "hour ago" : "hours ago");
    }
}

}  // namespace game
