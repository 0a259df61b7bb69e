/*
 * Parses JSON text with simdjson and fills a target through its codec. ReadText borrows a parser
 * of the current thread, parses the text and hands the root value to the codec, which comes back
 * to the Read overloads, ReadRecord, ReadItems and ReadEntries for each nested value. The elements
 * point into the parser's buffers, so the loan has to last until the codec has finished. A value
 * that does not fit ends in a JsonError, to which ReadRecord adds the key at each level.
 */
#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "model/json/codec.h"

namespace model::json {

/// One value of the parsed text.
struct Value {
    simdjson::dom::element Element;
};

namespace {

constexpr size_t MaxDepth = 64;
constexpr size_t AlwaysKeptCapacity = size_t{128} * 1024;

/// Lends one of the thread's parsers, whose buffers are costly to make. A setter may parse a text of its own in the
/// middle of a parse, so there can be several.
class ParserLease {
public:
    // Only the parser at the back is looked at, and at most one is dropped per loan. A text of
    // 1,000 bytes drops one above 131,072, while a text of 100,000 bytes keeps one up to 800,000.
    explicit ParserLease(size_t textSize) {
        // Buffers are many times the size of the longest text: those grown for the content tables go with the next
        // short message.
        if (!Idle().empty() && Idle().back()->capacity() > std::max(AlwaysKeptCapacity, textSize * 8))
            Idle().pop_back();
        if (!Idle().empty()) {
            _parser = std::move(Idle().back());
            Idle().pop_back();
            return;
        }
        _parser = std::make_unique<simdjson::dom::parser>();
        // The depth set here stays with the parser, while simdjson enlarges the buffers itself
        // when a longer text is parsed.
        if (_parser->allocate(1024, MaxDepth) != simdjson::SUCCESS) throw std::bad_alloc();
    }
    ParserLease(const ParserLease&) = delete;
    ParserLease& operator=(const ParserLease&) = delete;
    // Runs on a failed parse too, so an error does not lose the parser.
    ~ParserLease() { Idle().push_back(std::move(_parser)); }

    simdjson::dom::parser* operator->() const { return _parser.get(); }

    static std::vector<std::unique_ptr<simdjson::dom::parser>>& Idle() {
        thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> parsers;
        return parsers;
    }

private:
    std::unique_ptr<simdjson::dom::parser> _parser;
};

// The value itself is never quoted in an error: it may be a token, and errors are logged.
[[noreturn]] void Expected(std::string_view what) {
    throw JsonError(fmt::format("expected {}", what));
}

template <class T>
T As(const Value& value, std::string_view what) {
    T result{};
    if (value.Element.get(result) != simdjson::SUCCESS) Expected(what);
    return result;
}

/// A number may also come as a text that reads as one.
template <class Number>
Number ParseNumber(const Value& value) {
    const auto text = As<std::string_view>(value, "a number");
    Number number = 0;
    // The whole text must be used up: "12" gives 12, while "12a", " 12" and an empty text are
    // refused. For a double, from_chars also takes "NaN" and "Infinity".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) Expected("a number");
    return number;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// An exact match wins even over an earlier field that differs only in case. Only ASCII letters are
// folded.
Fields::const_iterator FindField(const Fields& fields, std::string_view key) {
    const auto exact = std::ranges::find(fields, key, &Field::Key);
    if (exact != fields.end()) return exact;
    return std::ranges::find_if(fields, [key](const Field& field) { return EqualIgnoringCase(field.Key, key); });
}

}  // namespace

void ReleaseGrownParsers() {
    // Reaches only the calling thread's idle parsers; one that is on loan is not in the list.
    std::erase_if(ParserLease::Idle(), [](const auto& parser) { return parser->capacity() > AlwaysKeptCapacity; });
}

size_t KeptParserCapacity() {
    size_t capacity = 0;
    for (const auto& parser : ParserLease::Idle()) capacity += parser->capacity();
    return capacity;
}

void ReadText(std::string_view text, const Codec& codec, void* target) {
    if (text.empty()) throw JsonError("Malformed JSON: the text is empty");
    const ParserLease parser{text.size()};
    Value root;
    if (const auto error = parser->parse(text.data(), text.size()).get(root.Element))
        throw JsonError(fmt::format("Malformed JSON: {}", simdjson::error_message(error)));
    codec.Read(root, target);
}

void Read(const Value& value, bool& target) {
    target = As<bool>(value, "true or false");
}

void Read(const Value& value, int32_t& target) {
    int64_t number = 0;
    // The 64-bit overload takes over for a text or a real number such as 3.0. The cast below then
    // finds what does not fit: 2147483648 turns into -2147483648 and is refused.
    if (value.Element.get(number) != simdjson::SUCCESS) Read(value, number);
    if (number != static_cast<int32_t>(number)) Expected("a 32-bit integer");
    target = static_cast<int32_t>(number);
}

void Read(const Value& value, int64_t& target) {
    if (value.Element.get(target) == simdjson::SUCCESS) return;
    if (!value.Element.is_number()) {
        target = ParseNumber<int64_t>(value);
        return;
    }
    // Reached by numbers that simdjson does not give as an int64_t. 3.0 becomes 3 and 3.5 is
    // refused; the bound keeps the cast defined, as 9223372036854775808 is exactly 0x1p63.
    const auto real = As<double>(value, "a number");
    if (real != std::trunc(real) || std::abs(real) >= 0x1p63) Expected("an integer");
    target = static_cast<int64_t>(real);
}

void Read(const Value& value, float& target) {
    double number = 0;
    Read(value, number);
    // NaN and the infinities pass through, but a finite 1e39 is refused, as it lies outside the
    // range of a float.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Expected("a smaller number");
    target = static_cast<float>(number);
}

void Read(const Value& value, double& target) {
    if (value.Element.get(target) != simdjson::SUCCESS) target = ParseNumber<double>(value);
}

void Read(const Value& value, std::string& target) {
    // A null becomes an empty text here, while the String overload keeps it null.
    target = IsNull(value) ? "" : As<std::string_view>(value, "a text");
}

void Read(const Value& value, String& target) {
    target = IsNull(value) ? String() : String(As<std::string_view>(value, "a text"));
}

void Read(const Value& value, DateTime& target) {
    // A null is refused here, unlike in the two text overloads.
    const auto time = DateTime::Parse(As<std::string_view>(value, "a date"));
    if (!time) Expected("a date");
    target = *time;
}

bool IsNull(const Value& value) {
    return value.Element.is_null();
}

void ReadRecord(const Value& value, const Fields& fields, void* record) {
    // Peers write the keys in declaration order, so the next field is tried before any search.
    auto next = fields.begin();
    for (const auto [key, element] : As<simdjson::dom::object>(value, "an object")) {
        const auto field = next != fields.end() && next->Key == key ? next : FindField(fields, key);
        // An unknown key is skipped without moving the expected field. A field whose key never
        // comes keeps the value it had.
        if (field == fields.end()) continue;
        // The guess resumes after the field just found. With fields A, B, C and keys A, C, B, only
        // A is guessed right; the other two are searched for.
        next = field + 1;
        try {
            // Computed and write-only fields have no Read. Their keys are still matched, so the
            // guess stays in step with the text.
            if (field->Form->Read) field->Form->Read({element}, static_cast<char*>(record) + field->Offset);
        } catch (const JsonError& error) {
            // Each enclosing record puts its key in front, so a bad Name inside Deck reads "Deck:
            // Name: expected a text".
            throw JsonError(fmt::format("{}: {}", field->Key, error.what()));
        }
    }
}

void ReadItems(const Value& value, void* list, void (*add)(const Value& item, void* list)) {
    // Nothing is cleared first, so items are added to those already in the list, and the ones
    // added before an error stay.
    for (const auto item : As<simdjson::dom::array>(value, "an array")) add({item}, list);
}

void ReadEntries(const Value& value, void* map, void (*set)(std::string_view key, const Value& item, void* map)) {
    for (const auto [key, item] : As<simdjson::dom::object>(value, "an object")) set(key, {item}, map);
}

}  // namespace model::json
