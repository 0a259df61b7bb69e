/*
 * Turns XML text into a tree of `Element`s and reads their attributes as typed values. `ParseXml`
 * goes through `XmlReader`, which converts pugixml's nodes in document order and notes the line of
 * each. The getters all look up through `Attributes::Find`, which also marks the attribute as
 * read, and then convert the text strictly. Text that does not fit ends in a `ContentError`.
 */
#include "engine/content/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/content/catalogue.h"

namespace engine {
namespace {

// The whole text has to be the number: "1.5" as an `int` stops at the dot and throws, as do an
// empty text, a leading blank and a value out of range.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        throw ContentError(fmt::format("'{}' is not a number of the kind expected", text));
    }
    return value;
}

/// Turns the library's tree into ours, counting lines as it goes.
class XmlReader {
public:
    // Keeps views only, so text and name must outlive the reader.
    XmlReader(std::string_view text, std::string_view fileName) : _text(text), _fileName(fileName) {}

    Element Read() {
        pugi::xml_document document;
        const auto result = document.load_buffer(_text.data(), _text.size(), pugi::parse_default, pugi::encoding_utf8);
        // A text without a root element is an error for pugixml too, so there is a root to convert
        // below.
        if (!result) throw ContentError(fmt::format("{}: {}", OriginAt(result.offset), result.description()));
        return Convert(document.document_element(), 0);
    }

private:
    // Bounds the recursion of `Convert`. The root has depth 0.
    static constexpr int MaxDepth = 100;

    std::string OriginAt(ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(offset), _counted, _text.size());
        _line += std::count(_text.begin() + _counted, _text.begin() + end, '\n');
        _counted = end;
        return fmt::format("{}:{}", _fileName, _line);
    }

    Element Convert(pugi::xml_node node, int depth) {
        Element element;
        element.Tag = node.name();
        // Has to come before the children are converted, as they lie further on in the text.
        element.Origin = OriginAt(node.offset_debug());
        if (depth > MaxDepth) throw ContentError(element.Origin + ": nested too deeply");
        for (const auto attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
        for (const auto child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.Children.push_back(Convert(child, depth + 1));
            } else {
                // Text around child elements is joined: "x<b/>y" gives the body "xy".
                element.Body += child.value();
            }
        }
        return element;
    }

    std::string_view _text;
    std::string_view _fileName;
    size_t _counted = 0;
    ptrdiff_t _line = 1;
};

}  // namespace

Element ParseXml(std::string_view text, std::string_view fileName) {
    return XmlReader{text, fileName}.Read();
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

// In "gold/0.5" the part before the first slash is parsed by itself and then given the opacity. A
// second slash would end up in the number and throw.
Color ParseColor(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        return ParseColor(text.substr(0, slash)).WithAlpha(ParseFloat(text.substr(slash + 1)));
    }
    std::optional<Color> color = Color::FromHex(text);
    // Names are looked up in the built-in catalogue only, and just when the text is not a hex
    // colour. The named value must itself be hex; it cannot refer to another name.
    if (const Element* named = color ? nullptr : Catalogue::BuiltIn().Find("Color", text)) {
        color = Color::FromHex(named->Text("value"));
    }
    if (!color) throw ContentError(fmt::format("'{}' is not a colour", text));
    return *color;
}

// A run of separators counts as one, so " a, b" gives "a" and "b", and a blank text gives no
// words.
std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view separators = " ,\t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // For the last word this is `npos`; `substr` then takes the rest, and the next search
        // finds nothing.
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

Attributes::Attributes(std::initializer_list<std::pair<std::string, std::string>> values) {
    for (const auto& [name, value] : values) Set(name, value);
}

// Even `Has` marks the entry as read. The pointer holds only until the attributes are changed.
const std::string* Attributes::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.Name != name) continue;
        entry.WasRead = true;
        return &entry.Value;
    }
    return nullptr;
}

std::string Attributes::Text(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string{fallback};
}

bool Attributes::Bool(std::string_view name, bool fallback) const {
    // The position in the list is the value, and the fallback converts to 0 or 1 alike. Other
    // words, such as "yes", throw.
    return IndexOf(name, {"false", "true"}, fallback) == 1;
}

int Attributes::Int(std::string_view name, int fallback) const {
    const std::string* value = Find(name);
    return value ? ParseNumber<int>(*value) : fallback;
}

float Attributes::Float(std::string_view name, float fallback) const {
    const std::string* value = Find(name);
    return value ? ParseFloat(*value) : fallback;
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? SplitWords(*value) : std::vector<std::string>{};
}

std::vector<float> Attributes::Floats(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string& word : Words(name)) numbers.push_back(ParseFloat(word));
    return numbers;
}

// For a count of 3, "2" gives 2, 2, 2, while "1 2" throws. Absent or blank gives an empty list,
// which the callers turn into their fallback.
std::vector<float> Attributes::Axes(std::string_view name, size_t count) const {
    std::vector<float> numbers = Floats(name);
    // The copy is needed, as `assign` must not be given a reference into the vector it overwrites.
    if (numbers.size() == 1) numbers.assign(count, float{numbers[0]});
    if (!numbers.empty() && numbers.size() != count) {
        throw ContentError(fmt::format("'{}' takes one number or {}", name, count));
    }
    return numbers;
}

Vec2 Attributes::GetVec2(std::string_view name, Vec2 fallback) const {
    const auto axes = Axes(name, 2);
    return axes.empty() ? fallback : Vec2{axes[0], axes[1]};
}

Vec3 Attributes::GetVec3(std::string_view name, Vec3 fallback) const {
    const auto axes = Axes(name, 3);
    return axes.empty() ? fallback : Vec3{axes[0], axes[1], axes[2]};
}

Color Attributes::GetColor(std::string_view name, Color fallback) const {
    const std::string* value = Find(name);
    return value ? ParseColor(*value) : fallback;
}

int Attributes::IndexOf(std::string_view name, std::initializer_list<std::string_view> names, int fallback) const {
    const std::string* value = Find(name);
    if (!value) return fallback;
    // The comparison is exact, including case.
    const auto match = std::ranges::find(names, *value);
    if (match == names.end()) {
        throw ContentError(fmt::format("{}=\"{}\" is none of: {}", name, *value, fmt::join(names, ", ")));
    }
    return static_cast<int>(match - names.begin());
}

Attributes::Entry& Attributes::Set(std::string_view name, std::string value) {
    const auto known = std::ranges::find(_entries, name, &Entry::Name);
    Entry& entry = known == _entries.end() ? _entries.emplace_back() : *known;
    // Replacing an entry keeps its place but clears `WasRead`. The returned reference holds until
    // entries are next added or removed.
    return entry = {std::string{name}, std::move(value)};
}

void Attributes::Remove(std::string_view name) {
    std::erase_if(_entries, [name](const Entry& entry) { return entry.Name == name; });
}

void Attributes::ShrinkToFit() {
    for (Entry& entry : _entries) entry.Value.shrink_to_fit();
    _entries.shrink_to_fit();
}

void Element::ShrinkToFit() {
    Attributes::ShrinkToFit();
    Body.shrink_to_fit();
    for (Element& child : Children) child.ShrinkToFit();
    // This can move the children to new memory, so it must happen before anything points at them.
    Children.shrink_to_fit();
}

}  // namespace engine
