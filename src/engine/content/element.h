#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// Content that is missing or cannot be understood.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The attributes of an element. Each getter gives the fallback when the attribute is absent, and throws
/// `ContentError` when it does not read as what was asked.
class Attributes {
public:
    struct Entry {
        std::string Name;
        std::string Value;
        /// An attribute that a layout writes and no component asks for is a mistake, and is reported.
        mutable bool WasRead = false;
    };

    Attributes() = default;
    Attributes(std::initializer_list<std::pair<std::string, std::string>> values);

    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    /// Numbers separated by blanks or commas.
    std::vector<float> Floats(std::string_view name) const;
    std::vector<std::string> Words(std::string_view name) const;
    /// A single number stands for every axis.
    Vec2 GetVec2(std::string_view name, Vec2 fallback = Vec2{0}) const;
    Vec3 GetVec3(std::string_view name, Vec3 fallback = Vec3{0}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White) const;

    /// The enumerator whose position in `names` the attribute's value has.
    template <class Enum>
    Enum Choice(std::string_view name, std::initializer_list<std::string_view> names, Enum fallback) const {
        return static_cast<Enum>(IndexOf(name, names, static_cast<int>(fallback)));
    }

    Entry& Set(std::string_view name, std::string value);
    void Remove(std::string_view name);
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Gives back the room that setting values one by one left spare.
    void ShrinkToFit();

private:
    int IndexOf(std::string_view name, std::initializer_list<std::string_view> names, int fallback) const;
    std::vector<float> Axes(std::string_view name, size_t count) const;

    std::vector<Entry> _entries;
};

/// One element of a content file.
struct Element : Attributes {
    Element() = default;
    Element(std::string tag, Attributes attributes) : Attributes(std::move(attributes)), Tag(std::move(tag)) {}

    std::string Tag;
    /// The text between the tags.
    std::string Body;
    std::vector<Element> Children;
    /// "file:line", for messages.
    std::string Origin;

    /// The same for the whole tree, which is worth it for one that is kept.
    void ShrinkToFit();
};

/// Reads an XML text into its root element; throws `ContentError`.
Element ParseXml(std::string_view text, std::string_view fileName);

/// "#rrggbb", "#rrggbbaa" or a colour of the theme, optionally followed by an opacity: "gold/0.5". Throws
/// `ContentError`.
Color ParseColor(std::string_view text);
float ParseFloat(std::string_view text);
/// The pieces between blanks and commas.
std::vector<std::string> SplitWords(std::string_view text);

}  // namespace engine
